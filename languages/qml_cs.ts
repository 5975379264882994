<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Aktualizace nelze zkontrolovat.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>K dispozici je aktualizace: verze %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Používáte nejnovější verzi.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Open source komunita Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen spojil velkou komunitu uživatelů a s mnohými z nich vede hloubkový dialog. Na základě této široké zpětné vazby z praxe si komunita vybudovala systematické porozumění sítím a streamování a vytvořila ucelené, neustále zlepšované řešení pro obraz, zvuk, dotykové ovládání, ovladače, síť i práci s více zařízeními. Ekosystém zahrnuje stolní počítače, herní handheldy s Androidem a Windows, televizory a set-top boxy, projektory, zařízení VR a další a usiluje o elegantnější a nekompromisní streamování pro hraní, média, tvorbu i vzdálenou spolupráci.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Hledat aktualizace</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrola...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanál</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Komunitní chat</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Nahlásit problém</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Právní upozornění</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Komponenty třetích stran</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Tento produkt používá usbipkit (%1) pod licencí LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri je hlavní streamovací server ekosystému Harrowfen a instaluje se na ovládané zařízení. Propojuje klienty Harrowfen s širokou škálou zařízení a přináší silnější možnosti streamování pro hraní, tvorbu, média, vzdálené ovládání a další.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Navštívit</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Obraz a streamování</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Vlastní technologie snímání</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Vylepšené WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Vylepšené kódování AMD</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Kódování po řezech</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Režim nízké latence</translation>
    </message>
    <message>
        <source>HDR10</source>
        <translation>HDR10</translation>
    </message>
    <message>
        <source>HDR10+</source>
        <translation>HDR10+</translation>
    </message>
    <message>
        <source>HLG</source>
        <translation>HLG</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Input and Interaction</source>
        <translation>Vstup a interakce</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Nativní dotyk</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Nativní pero</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Precizní touchpad</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuální myš</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Ovladač DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD haptika</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Zvuk a spolupráce</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Prostorový zvuk</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Haptika ze zvuku</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Vzdálený mikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synchronizace schránky</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Sdílení složek</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Klientské aplikace slouží jako ovladač streamovacího serveru.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Užitečné odkazy</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Komunitou vylepšený klient pro Android s odlišným pojetím mobilního ovládání, podpory ovladačů a funkcí rozhraní.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>První klient Corvantis pro HarmonyOS NEXT, průkopník Corvantis na HarmonyOS, kompatibilní s ekosystémem Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Nástroj pro virtuální síť, který propojí klienty Corvantis se servery Duduveri přes internet, když nejsou ve stejné síti LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Není k dispozici žádný externí prohlížeč.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Místní síť</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Vzdálená síť</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Síť IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Jiná síť</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (výchozí)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatický výběr se záložním přepnutím</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Přímé spuštění</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Běží</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skryto</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Pokračovat ve hře</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Spustit hru</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ukončit hru</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Přímé spuštění</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Spustit tuto aplikaci ihned po výběru hostitele bez zobrazení mřížky aplikací.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Skrýt hru</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Skrýt tuto hru v mřížce aplikací. Skryté hry zobrazíte kliknutím pravým tlačítkem na hostitele a výběrem „%1“.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Pokračovat ve hře</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ukončit hru</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Žádné aplikace</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Zdá se, že tento počítač nemá žádné aplikace, nebo jsou některé aplikace skryté</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Vyberte IP adresu pro připojení k tomuto počítači:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Opravdu chcete ukončit %1? Veškerý neuložený postup bude ztracen.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Nastavení displeje</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Vyberte displej:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Displej VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Režim kombinace obrazovek:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Bez pozadí</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Zvolte styl pozadí</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Zvolte styl náhodných pozadí v seznamu počítačů. Kdykoli jej můžete změnit v nastavení aplikace.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Rozhodnout později</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Příliš vysoké hodnoty pro váš počítač nebo síťové připojení mohou způsobit prodlevy, trhání nebo chyby.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Rozlišení a FPS</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>1440p</source>
        <translation>1440p</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativní</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Nativní (bez výřezu)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience oficiálně nepodporuje vlastní rozlišení, a proto nenastaví rozlišení displeje hostitele. Budete jej muset nastavit ručně ve hře.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Rozlišení, která klient nebo hostitelský počítač nepodporuje, mohou způsobit chyby streamování.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Zadejte vlastní rozlišení:</translation>
    </message>
    <message>
        <source>30 FPS</source>
        <translation>30 FPS</translation>
    </message>
    <message>
        <source>60 FPS</source>
        <translation>60 FPS</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Vlastní (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Zadejte vlastní snímkovou frekvenci:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Síť a stabilita</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Tato nastavení platí pro další stream. Úpravu datového toku a ochranu proti ztrátě paketů lze používat nezávisle.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Automaticky upravovat datový tok (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Umožňuje kompatibilnímu hostiteli Duduveri snížit datový tok videa při přetížení sítě, v rámci níže uvedeného limitu.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limit datového toku videa</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Datový tok videa</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Nejvyšší datový tok videa, který může ABR zvolit. FEC přidává další přenosové pásmo.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Na pomalejších připojeních datový tok snižte. Zvýšením datového toku zlepšíte kvalitu obrazu.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Doporučený datový tok se řídí rozlišením a snímkovou frekvencí. Zadaná hodnota zůstane pevná.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Zvolená hodnota se při změně rozlišení nebo snímkové frekvence zachová.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Použít doporučený datový tok (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Ochrana proti ztrátě paketů (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Použít nastavení FEC hostitele. Vyžaduje kompatibilního hostitele; jinak platí jeho výchozí chování.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Požádat kompatibilního hostitele o volbu redundance podle zpětné vazby ze sítě. Jinak platí jeho výchozí chování.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Pevné procento má přednost před nastavením FEC hostitele. 0 % FEC vypne; vyšší hodnoty přidávají více pásma vzhledem k videodatům. Vyžaduje kompatibilního hostitele.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Výchozí hostitele</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Pevné</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Pevné procento FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Vylepšení</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI vylepšení videa (GPU nepodporuje)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI vylepšení videa (experimentální)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI vylepšení videa</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Zlepšuje kvalitu videa pomocí AI funkcí GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Tato funkce účinně zvětšuje obraz, omezuje kompresní artefakty a zvyšuje ostrost streamovaného obsahu.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Pokud je to možné, ověřte, že jsou v konfiguraci ovladače GPU zapnuta příslušná nastavení (např. RTX Video enhancement).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>Vykreslování HDR má podle použitého GPU různé potíže; pracujeme na tom, ale zatím doporučujeme používat režim bez HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Upozorňujeme, že používání této funkce na noteboocích napájených z baterie může výrazně zrychlit její vybíjení.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Měřítko rozlišení streamu</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Vykresluje stream v nižším než zvoleném rozlišení a na klientu jej zvětšuje.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Pro vzdálený přístup</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Použijí se místo výše uvedených hodnot při streamování přes internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Vzdálené rozlišení</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Vzdálená snímková frekvence</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
</context>
<context>
    <name>CliLaunch</name>
    <message>
        <source>The identity of %1 has changed since it was paired: it was reinstalled, or another computer answers at its address. Pairing again will trust its new identity.</source>
        <translation>Identita %1 se od spárování změnila: systém byl přeinstalován, nebo na jeho adrese odpovídá jiný počítač. Opětovné spárování bude jeho nové identitě důvěřovat.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Počítač %1 není spárován. Před načtením seznamu her jej v Corvantis spárujte.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Navazování spojení s počítačem...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Párování... Zadejte „%1“ na %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Párování bylo úspěšně dokončeno</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 je již spárován</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nepodařilo se připojit k %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Počítač %1 není spárován. Před streamováním jej v Corvantis spárujte.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nepodařilo se připojit k %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ukončení aplikace selhalo, důvod: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Navazování spojení s počítačem...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Ukončování aplikace...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Počítač %1 není spárován. Před streamováním jej v Corvantis spárujte.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nepodařilo se připojit k %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ukončení aplikace selhalo, důvod: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Aplikaci %1 se nepodařilo najít</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Navazování spojení s počítačem...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Načítání seznamu aplikací...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Opravdu chcete ukončit %1? Veškerý neuložený postup bude ztracen.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Upozornění k open source a kompatibilitě</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Víme, že open source není snadný. Každá funkce, každý test, každá odpověď a každá údržba stojí skutečné lidi čas a úsilí. Harrowfen se řídí licencí GPLv3, aby každý uživatel mohl získat zdrojový kód, porozumět softwaru, svobodně jej měnit a předávat tyto svobody dál.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Svoboda a odpovědnost</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Zachovejte původní upozornění o autorských právech a licenci.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Jasně uveďte, co jste změnili.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Při šíření upravených nebo binárních verzí poskytněte odpovídající zdrojový kód, jak vyžaduje GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Neukládejte další podmínky, které omezují následné používání, studium, úpravy nebo další šíření.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Porušování nepodpoříme</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Softwaru, u něhož bylo potvrzeno porušení GPL a jehož distributoři odmítají nápravu, nebude Harrowfen poskytovat cílenou práci na kompatibilitě, doporučení, propagaci ani jej přibalovat.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Nejde o vyvolávání sporů. Chrání to práci přispěvatelů a právo každého uživatele získat, prozkoumat a upravit zdrojový kód.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Pokud zatím nelze ověřit oprávnění projektu, dostupnost zdrojového kódu nebo stav licence, komunita zůstane opatrná a uvítá vysvětlení od jeho vývojářů. Bez důkazů neoznačíme žádný projekt za porušující.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Komunitní dohoda</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>V prostorách komunity Harrowfen je zakázáno používat tento software k nezákonné činnosti, podvádění ve hrách, vývoji či šíření cheatů nebo k jednání, které porušuje práva druhých; takové případy nezískají podporu komunity.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respektujte open source licence a autorská práva původních autorů.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Nepropagujte v komunitě software s potvrzeným nevyřešeným porušením licence.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Při sdílení softwaru uvádějte, kdykoli je to možné, zdroj projektu a informace o licenci.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Používejte, vylepšujte a podporujte skutečně svobodné open source alternativy.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Pokud je licence programu nejasná, zeptejte se komunity dříve, než jej začnete propagovat.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Na závěr</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Svoboda softwaru se neudrží sama. Žije díky vytrvalosti každého vývojáře a rozhodnutí každého uživatele ji respektovat a chránit. Děkujeme, že pomáháte udržet open source komunitu svobodnou, transparentní a vstřícnou a že respektujete lidi, kteří ji tvoří.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Správci open source komunity Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>„%1“ není adresa hostitele.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Párování selhalo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Hostitel již není znám.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Spárováno</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nespárováno</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Neuvedeno</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Název: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stav: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktivní adresa: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Název párování: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Místní adresa: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Vzdálená adresa: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Adresa IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Ruční adresa: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Adresa MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Stav párování: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID spuštěné hry: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Port HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Displej</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Režim zobrazení</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Celá obrazovka obvykle poskytuje nejlepší výkon, ale okno bez okrajů může lépe fungovat s funkcemi jako Spaces v macOS, Alt+Tab, nástroje pro snímky obrazovky, překryvné vrstvy apod.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Okno bez okrajů</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>V okně</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Doporučeno)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Roztáhnout obraz</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignoruje poměry stran klienta i hostitelského počítače, což je nutné pro zobrazení 3D signálů Half-SBS (Side-By-Side) na zařízeních AR/XR, která podporují jen Full-SBS (obvykle 1920x1080 na oko, tedy celkové rozlišení 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Vypnutí V-Sync umožní latenci vykreslování pod jeden snímek, ale může způsobit viditelné trhání obrazu</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Rovnoměrné snímkování</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Rovnoměrné snímkování omezuje mikrozasekávání tím, že zdrží snímky, které přijdou příliš brzy</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Pro rovnoměrné snímkování zapněte V-Sync.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Zapnout HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Stream bude podporovat HDR, ale některé hry mohou pro zapnutí režimu HDR vyžadovat monitor HDR na hostitelském počítači.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Streamování HDR není na tomto počítači podporováno.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Formát HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) je standardní formát HDR. HLG nabízí lepší kompatibilitu s displeji SDR, když na hostiteli není HDR aktivní.</translation>
    </message>
</context>
<context>
    <name>EcosystemPlatformCatalog</name>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>HarmonyOS</source>
        <translation>HarmonyOS</translation>
    </message>
    <message>
        <source>iOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <source>macOS Enhanced</source>
        <translation>macOS Enhanced</translation>
    </message>
    <message>
        <source>Corvantis Rq for HarmonyOS</source>
        <translation>Corvantis Rq pro HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Multiplatformní desktopový klient Harrowfen pro Windows, Linux, macOS a Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Klient Harrowfen pro Android pro telefony, tablety, televizory, autorádia a zařízení Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Nativní klient Harrowfen pro HarmonyOS NEXT pro telefony, tablety a zařízení 2 v 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Klient Quillmere pro iPhone a iPad zaměřený na dotykové ovládání a přívětivý k ovladačům</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Nativní klient Harrowfen pro macOS s vylepšeným zpracováním HDR, zvuku, schránky a vstupu</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Telefon s Androidem</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tablet s Androidem</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Autorádio s Androidem</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Telefon s HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tablet s HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 v 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Pokročilé HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Chytrý datový tok</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Spolupráce na ploše</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Haptika DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Přesná synchronizace snímků</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Haptika ze zvuku</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Nativní dotyk</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Nativní pero</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Vzdálený mikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Míření gyroskopem</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Rozhraní pro dotykové ovládání</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Přívětivé k ovladačům</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgety ve streamu</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Vylepšení obrazu</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Prostorový zvuk</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synchronizace schránky</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Vstup s nízkou latencí</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Navštívit</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Podporované platformy</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Hlavní funkce</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Oficiální odkazy</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>O open source komunitě Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Postaveno na</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>a spojuje streamování s nízkou latencí, přesnou synchronizaci a ucelené zobrazení HDR.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Spojuje</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>do jediné vstupní cesty pro hraní, tvorbu a vzdálené ovládání.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Propojuje</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>a rozšiřuje streamování od zábavy k tvorbě a spolupráci.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Soubory hostitele jsou připraveny v Průzkumníku.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Soubory hostitele nejsou pro tuto relaci připojeny.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Soubory hostitele nelze otevřít v Průzkumníku.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Funkce mapování souborů není k dispozici</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Neplatné ID položky VFS mapování souborů: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Soubory hostitele jsou připraveny.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Soubory hostitele jsou připraveny. Některé velké nebo hluboko vnořené položky byly přeskočeny.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Soubory hostitele jsou připraveny v Průzkumníku. Některé velké nebo hluboko vnořené položky byly přeskočeny.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Soubory hostitele nejsou k dispozici.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Místní snímek souborů hostitele nelze obnovit.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Místní snímek souborů hostitele nelze vytvořit.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Soubory hostitele nelze zkopírovat.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Nelze zapsat místní soubor: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Vestavěný prohlížeč souborů hostitele v Corvantis zatím není k dispozici.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Soubory hostitele nelze připojit bez aktivní relace s hostitelem.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Soubory hostitele nelze připojit, protože strom vzdálených souborů není k dispozici.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Není k dispozici žádný poskytovatel připojení souborů hostitele.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Klient protokolu mapování souborů není k dispozici</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Sdílená složka nebyla nalezena</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Vzdálená položka nebyla nalezena</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Složku nelze otevřít pro čtení</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Popisovač pro čtení není otevřen</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Složku nelze číst</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Složku se soubory hostitele nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Odpověď o funkcích nebyla platný JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Chybí adresa hostitele, port HTTPS, certifikát nebo UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Vypršel časový limit při načítání funkce mapování souborů</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Odpověď o funkci mapování souborů je příliš velká</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Certifikát hostitele pro mapování souborů nesouhlasí</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Přesměrování dotazu na funkci mapování souborů nejsou povolena</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Dotaz na funkce selhal s HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Přechod na WebSocket pro mapování souborů byl odmítnut: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Hlavička accept WebSocket pro mapování souborů je neplatná</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Odpověď na přechod na WebSocket pro mapování souborů je příliš velká</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Vypršel časový limit čekání na přechod na WebSocket pro mapování souborů</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Funkce mapování souborů není k dispozici: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>URL relace mapování souborů je neplatná</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Vypršel časový limit při otevírání spojení TLS pro mapování souborů</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Nepodařilo se odeslat požadavek na přechod na WebSocket pro mapování souborů</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Relace WebSocket pro mapování souborů není připojena</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Nepodařilo se odeslat zprávu WebSocket pro mapování souborů</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Volání RPC mapování souborů již probíhá</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID odpovědi RPC mapování souborů neodpovídá požadavku</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Neočekávaná odpověď RPC mapování souborů: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC mapování souborů vrátilo chybu</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Nepodporované příznaky rámce WebSocket</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Od hostitele byl přijat maskovaný rámec WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Neočekávaný operační kód WebSocket %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Neplatná délka rámce WebSocket</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Rámec WebSocket je příliš velký</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Neplatný řídicí rámec WebSocket</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Hostitel uzavřel WebSocket</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Zpráva WebSocket je příliš velká</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Neočekávaný textový rámec WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Neočekávaný pokračovací rámec WebSocket</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Text WebSocket není platné UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Vypršel časový limit čekání na rámec WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Nepodařilo se odeslat pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>Odpověď WebSocket není platný JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Neočekávaná odpověď testu mapování souborů: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Nejsou sdíleny žádné složky hostitele. Na hostitelském počítači klikněte pravým tlačítkem na složku a nasdílejte ji pro Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Sdílení souborů hostitele je zapnuto, ale ještě není připraveno.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Sdílení souborů hostitele čeká na token relace. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nesdíleno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Sdílení souborů hostitele nelze ověřit: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Soubory hostitele jsou připraveny. Sdílené složky jsou v této relaci jen pro čtení.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Soubory hostitele nelze otevřít.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>K souborům hostitele se nelze připojit: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Nelze načíst obsah kořenové složky souborů hostitele: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Soubory hostitele nelze připravit.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Soubory hostitele jsou připraveny.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Tento hostitel nenabízí sdílení souborů.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Klávesnice na obrazovce</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>Profil jasu HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Určuje metadata displeje, která používá virtuální displej Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktivní</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Zapněte HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Použít výchozí hostitele</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Rozpoznat displej klienta automaticky</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Nastavit jas ručně</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Neodesílají se žádné hodnoty jasu. Tolvane Duduveri použije svá výchozí nastavení.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Displej HDR se rozpozná při spuštění streamu. Automatické rozpoznání je nyní k dispozici ve Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Použijte kalibrované hodnoty, pokud rozpoznání displeje není k dispozici nebo hlásí nepřesná metadata.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Špičkový jas</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nitů</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minimální jas</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Jas celého snímku</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Rozsah jasu HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Percepční stupnice PQ · upravte přetažením značek. Polohy ukazují úrovně signálu HDR, ne skutečný jas obrazovky.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Bílá SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Limit PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Celý snímek</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Špička</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Zadejte hodnoty v tomto pořadí: minimální ≤ celý snímek ≤ špičkový jas.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR není podporováno</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Zobrazit všechny aplikace</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Stav počítače: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Vybrat IP připojení</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Probudit počítač</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Otestovat síť</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Přejmenovat počítač</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Odstranit počítač</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Zobrazit podrobnosti</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Jako pozadí lze použít pouze místní soubory obrázků</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Vybraný soubor obrázku není k dispozici</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nepodporovaný formát obrázku</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Vybraný obrázek nelze dekódovat</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Neplatná URL obrázku pozadí</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Obrázek pozadí je větší než 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Server pozadí vrátil prázdnou odpověď</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Obrázek pozadí nelze načíst. Zkuste jiný obrázek.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Obrázek pozadí nelze dekódovat</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Obrázek pozadí již není k dispozici. Obnovte jej a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Nelze vytvořit složku pro export pozadí</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Soubor nelze zapsat</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automaticky (doporučeno)</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>HEVC (H.265)</source>
        <translation>HEVC (H.265)</translation>
    </message>
    <message>
        <source>AV1</source>
        <translation>AV1</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videokodek</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Nastavení zvuku</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Konfigurace zvuku</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Prostorový zvuk 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Prostorový zvuk 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Prostorový zvuk 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Ztlumit reproduktory hostitelského počítače během streamování</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Aby se nastavení projevilo, musíte restartovat právě spuštěnou hru</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Ztlumit zvuk streamu, když Corvantis není aktivní okno</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Ztlumí zvuk Corvantis, když ze streamu přepnete pomocí Alt+Tab nebo kliknete na jiné okno.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Zapnout streamování mikrofonu (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Režim kombinace obrazovek</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Ovládání displeje Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Nastavení hostitele</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimalizovat nastavení hry pro streamování</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Po ukončení streamu ukončit aplikaci na hostitelském počítači</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Po ukončení streamu se streamovaná aplikace nebo hra zavře. Přijdete o veškerý neuložený postup!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Vyberte obrázek pozadí</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Režim okna</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Zvolte, jak se Corvantis při spuštění otevře.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>V okně</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximalizováno</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Pamatovat si polohu a velikost okna</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Při dalším spuštění Corvantis obnovit předchozí polohu a velikost okna.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek pozadí</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Zvolte pozadí zobrazené v seznamu počítačů a na sdílených stránkách aplikace.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Zdroj pozadí</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Zvolte fotografie, anime, vlastní API, místní obrázek nebo žádné pozadí.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotografie (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Vlastní API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Místní obrázek</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Bez pozadí</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Krytí ztmavení pozadí</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Upravte krytí tmavé vrstvy na obrázcích pozadí. 0 % ponechá obrázek čistý; 100 % jej zcela ztmaví.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API obrázků pozadí</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Zadejte API obrázků nebo přímou URL obrázku. Prázdné pole obnoví Fotografie.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Místní obrázek pozadí</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Vyberte obrázek JPG, PNG, WebP nebo BMP. Pozadí můžete nahradit také přetažením jednoho obrázku na seznam počítačů.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Obnovit výchozí pozadí</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Vymazat vlastní API a místní obrázek a vrátit se k Fotografiím.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Oznámení a integrace</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Zobrazovat upozornění na kvalitu připojení</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Zobrazovat upozornění na konfiguraci</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integrace Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Zobrazí ve vašem stavu na Discordu název streamované hry.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Nevypínat displej během streamování</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Zabrání spuštění spořiče obrazovky nebo uspání displeje během streamování.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automaticky hledat aktualizace</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Při spuštění aplikace zkontrolovat nové verze Corvantis.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimalizovat myš pro vzdálenou plochu místo her</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Umožní plynulé ovládání myši bez zachycení kurzoru klienta. Ideální pro vzdálenou plochu, ale ve většině her nefunguje.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Během streamování to můžete přepnout zkratkou Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>POZNÁMKA: Kvůli chybě v GeForce Experience nemusí tato volba správně fungovat, pokud má hostitelský počítač více monitorů.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Zobrazit místní kurzor</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Zviditelní kurzor myši klienta ve streamu.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Během streamování to můžete přepnout zkratkou Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Prohodit levé a pravé tlačítko myši</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Prohodit klávesy Alt a Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Obrátit směr posouvání myší</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Zachytávat systémové klávesové zkratky</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Během streamování zachytává systémové klávesové zkratky jako Alt+Tab, které by jinak zpracoval operační systém klienta.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>POZNÁMKA: Některé klávesové zkratky, například Ctrl+Alt+Del ve Windows, nemůže zachytit žádná aplikace, ani Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Režim zachytávání</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Zvolte, kdy se mají systémové klávesové zkratky zachytávat.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>na celé obrazovce</translation>
    </message>
    <message>
        <source>always</source>
        <translation>vždy</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Dotykové ovládání</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Používat dotykovou obrazovku jako virtuální trackpad</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Je-li zaškrtnuto, dotyková obrazovka funguje jako trackpad. Jinak dotyková obrazovka přímo ovládá ukazatel myši.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Používat precizní touchpad, je-li k dispozici</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Odesílá nativní vícedotykové kontakty trackpadu kompatibilním hostitelům Duduveri. Nepodporovaná zařízení a hostitelé přejdou na vstup ukazatelem. Změny se projeví v příštím streamu.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Haptika DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Odesílá původní PCM do kanálů 3 a 4 ovladače DualSense připojeného přes USB. Koncový bod se ověří před připojením. Změny se projeví v příštím streamu.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Přijímá kompaktní analyzovaný haptický signál a přehrává jej vibračními motory připojeného ovladače. Změny se projeví v příštím streamu.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fyzický DualSense (nativní HD haptika)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simulovaný DualSense (analyzované vibrace)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Nastavení ovladače</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Prohodit tlačítka A/B a X/Y ovladače</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Přepne ovladače na rozložení tlačítek ve stylu Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Mrtvá zóna páčky</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignoruje vychýlení páčky pod tímto procentem, např. k vyrovnání driftu. Při 0 % se vstup páčky odesílá beze změny.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Vynutit trvalé připojení ovladače č. 1</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Vynutí, aby k hostiteli byl vždy připojen jeden ovladač, i když k tomuto počítači žádný ovladač ve skutečnosti připojen není.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Tuto volbu zapínejte jen při streamování hry, která nepodporuje připojení ovladačů po spuštění.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Ovládat myš ovladačem podržením tlačítka „%1“</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Když je tato volba vypnutá, podržení %1 místo toho otevře překryvné menu.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Zpracovávat vstup ovladače, když je Corvantis na pozadí</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Umožní Corvantis zachytávat vstup ovladače, i když jeho okno není aktivní</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Kombinace pro ukončení na ovladači</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Výchozí)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Zvolte kombinaci tlačítek, která ukončí streamování. Pokud výchozí na vašem zařízení nefunguje, použijte alternativu.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Zpracování videa</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodekodér</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Vynutit softwarové dekódování</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Vynutit hardwarové dekódování</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Vykreslovač</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Zapnout YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Vhodné pro streamování plochy a her s množstvím textu, ale nedoporučuje se pro rychlé hry.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Automaticky hledat počítače v místní síti (doporučeno)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Automaticky rozpoznávat blokovaná připojení (doporučeno)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Během streamování zobrazovat statistiky výkonu</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Během streamování zobrazuje informace o výkonu streamu v reálném čase.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Během streamování je můžete kdykoli přepnout pomocí %1 nebo %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Překryvná vrstva výkonu není na Steam Link ani Raspberry Pi podporována.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Poloha překryvného menu</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>S připojeným ovladačem otevře menu také podržení %1, pokud zde není zvoleno „Vypnuto“ (myš ovladačem musí být vypnutá).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Horní okraj</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Pravý okraj</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Levý okraj</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Plovoucí tlačítko (výchozí)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Chybí zařízení pro záznam zvuku. Tuto chybu by měla vyřešit přeinstalace GeForce Experience.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Nemáte klávesnici? Stiskněte %1 pro otevření klávesnice na obrazovce.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Překryvné menu</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Rychlé akce</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Poloha menu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Datový tok</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Soubory hostitele</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Zařízení USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktivovat zařízení</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Přepnout celou obrazovku</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Myš ovladačem</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Ukončit Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Statistiky výkonu</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Režim myši</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Zobrazit/skrýt kurzor</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Uvolnit myš</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Vložit ze schránky</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Zámek oblasti ukazatele</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Horní okraj</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Pravý okraj</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Levý okraj</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Plovoucí tlačítko</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Vyhledávání</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Nenalezena žádná zařízení</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Připojování — výběrem zrušíte</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Připojeno — výběrem uvolníte</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Uvolňování</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Výběrem aktivujete</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Identitu klienta nelze uložit do %1; párování neproběhne</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Seznam hostitelů nelze uložit do %1: do souboru nelze zapisovat; párování neproběhne</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Spárováno s %1, ale seznam hostitelů nelze uložit do %2; klient o tomto spárování nebude vědět</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Počítače</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>K zadanému počítači se nelze připojit.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internetové připojení tohoto počítače blokuje Corvantis. Streamování přes internet nemusí v této síti fungovat.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Možná řešení najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Seznam aplikací pro %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Pro %1 nejsou k dispozici žádné IP adresy připojení.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Vyberte IP adresu pro připojení k %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Verze GeForce Experience na %1 není tímto sestavením Corvantis podporována. Pro streamování z %1 musíte Corvantis aktualizovat.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Vyhledávání</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Žádné počítače</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Automatické vyhledávání počítačů je vypnuto. Přidejte počítač ručně.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Hledání kompatibilních hostitelů v místní síti...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Automatické vyhledávání počítačů zde není k dispozici. Přidejte počítač podle adresy tlačítkem Přidat počítač (+) vpravo nahoře.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Zadejte %1 na hostitelském počítači. Toto okno se po dokončení párování zavře.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Pokud na hostitelském počítači běží Duduveri, zadejte PIN ve webovém rozhraní Duduveri.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Opravdu chcete odebrat „%1“?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Test sítě nelze provést, protože z tohoto počítače není dostupný žádný z testovacích serverů Corvantis. Zkontrolujte připojení k internetu nebo to zkuste později.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Zdá se, že tato síť Corvantis neblokuje. Pokud máte s připojením stále potíže, zkontrolujte nastavení brány firewall počítače.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Pokud se pokoušíte streamovat přes internet, nainstalujte na herní počítač Corvantis Internet Hosting Tool a spusťte přiložený Internet Streaming Tester, který zkontroluje internetové připojení herního počítače.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Zdá se, že aktuální síťové připojení vašeho počítače blokuje Corvantis. Streamování přes internet nemusí v této síti fungovat.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Byly zablokovány tyto síťové porty:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis testuje vaše síťové připojení, aby zjistil, zda nejsou blokovány potřebné porty.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Může to trvat několik sekund…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Zadejte nový název tohoto počítače:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>IP připojení pro %1 nelze přepnout.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografie byly obnoveny.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Místní pozadí nelze načíst. Fotografie byly obnoveny.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Přetahujte vždy jen jeden místní obrázek.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Pusťte pro nastavení tapety</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Uložit tapetu</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Obnovit tapetu</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Mezi obnoveními počkejte alespoň 10 sekund.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Zvolte, kam uložit</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Obrázky (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Obrázky Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Obrázek uložen do: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Uložení selhalo: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Výsledek uložení</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 nelze přidat: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>jeho odpověď nelze považovat za hostitele</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>neposlal žádné jedinečné ID, takže jej nelze odlišit od ostatních hostitelů</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN z počítače nesouhlasí. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Nelze párovat, dokud na hostitelském počítači běží předchozí relace. Ukončete spuštěné hry nebo restartujte hostitelský počítač a pak zkuste párování znovu.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Párování selhalo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Již probíhá jiný pokus o párování.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience vrátil chybu: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Spuštěnou hru nespustil tento počítač. Hru musíte ukončit ručně na hostitelském počítači nebo použít zařízení, ze kterého byla spuštěna.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Není k dispozici žádný externí prohlížeč.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Kontrola prostředí…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Modul jádra USB/IP není načten. Corvantis jej načte automaticky, když začnete sdílet zařízení.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Ovladač USB neběží. Spusťte VBoxUSBMon jako správce nebo restartujte Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Přibalenou službu sdílení USB nelze ověřit. Přeinstalujte Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Prostředí pro sdílení USB nelze ověřit. Zkontrolujte instalaci usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Službu a ovladač USB nelze ověřit. Zkontrolujte instalaci usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Připraveno</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Služba běží</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Nainstalováno (v%1). Démon usbipd neběží; Corvantis jej spustí, když začnete sdílet zařízení.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Nainstalováno (v%1). Služba usbipd neběží.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Přibalená služba sdílení USB chybí. Přeinstalujte Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Nenainstalováno. Ke sdílení zařízení USB je potřeba nástroj usbip. Nainstalujte balíček USB/IP vaší distribuce (usbip-utils nebo linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Nenainstalováno. Ke sdílení zařízení USB je potřeba usbipd-win.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Přesměrování zařízení USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Sdílejte místní ovladače a další periferie se streamovacím hostitelem. Přesměrování se potvrzuje pro každé zařízení během streamu a lze jej kdykoli zastavit.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Zapnout přesměrování zařízení USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Když je vypnuto, streamování nevyhledává ani nespouští žádnou službu přesměrování USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Služba sdílení USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Instalovat / opravit</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Sdílená zařízení</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Zvolte zařízení, která lze přesměrovat na streamovacího hostitele. Sdílení převezme zařízení na tomto počítači.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Spravovat zařízení…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Dostupnost zařízení</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Zařízení spravovaná samotným macOS — klávesnice, myši, úložiště a kamery — jsou označena jako „Používá macOS“ a bez oprávnění správce je nelze sdílet.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Sdílené zařízení převezme ovladač USB/IP a na tomto počítači přestane fungovat, dokud jej neuvolníte. První sdílení vyžaduje potvrzení správce; oprávnění se pamatuje několik minut.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Hlasový vstup</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Zvuk mikrofonu přesměrováním USB neprochází. Pro hlas použijte funkci mikrofonu ve streamu.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Přesměrování USB vyžaduje Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Obrázek pozadí nelze získat. Zkuste to později.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Vypršel časový limit stahování pozadí</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Neplatný řetězec přesměrování Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Neplatný nebo příliš velký obrázek Pipw</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Obrázek Pipw překračuje limit 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Neplatné přesměrování Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API Pipw nevrátilo přesměrování na obrázek</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Obrázek Pipw není k dispozici</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Tento obrázek pozadí není k dispozici. Zkuste jiný obrázek.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Aktualizace v aplikaci není pro tuto instalaci podporována.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Aktualizace již probíhá.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>URL aktualizace je neplatná.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Balíček aktualizace pro toto vydání nebyl nalezen.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Balíček aktualizace má neplatné informace o integritě.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Do aktuální složky Corvantis nelze zapisovat. Přesuňte Corvantis do zapisovatelného umístění, spusťte jej s dostatečnými oprávněními nebo aktualizaci stáhněte a nainstalujte ručně.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Nelze vytvořit dočasnou složku pro aktualizaci.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Balíček aktualizace nelze vytvořit na disku.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Stahování aktualizace...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Pro aktualizaci není dost volného místa na disku. Potřeba je asi %1 MB.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Nelze zjistit volné místo na disku pro aktualizaci.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Při zápisu balíčku aktualizace na disk došlo k chybě.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Stahování aktualizace... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Stahování aktualizace... %1 %</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Aktualizaci se nepodařilo stáhnout: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Ověřování aktualizace...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Instalátor aktualizace nelze připravit.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Aktualizační program nelze spustit.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Instalace aktualizace a restart Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Stažený balíček aktualizace nelze ověřit.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Stažený balíček aktualizace neprošel kontrolou integrity.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Ukončování %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Podle hostitele</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Použít nastavení hostitele Duduveri bez přepsání.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Režim bez operace</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Odeslat režim bez operace a zachovat aktuální rozložení displejů.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Režim aktivace</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktivovat vybraný displej pro streamování.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Primární režim streamování</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktivovat vybraný displej a nastavit jej jako primární.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Sekundární režim streamování</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Ponechat aktuální primární displej a vybraný použít jako sekundární.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Režim exkluzivního displeje</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Použít pouze vybraný displej a ostatní displeje vypnout.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vybráno</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Vybrat IP připojení</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Upozornění: Tato adresa zatím nebyla ověřena dotazováním.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>„Auto“ používá výchozí výběr adresy s automatickým záložním přepnutím. Výběr konkrétní IP připojení k této adrese napevno přiřadí.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Hostitel přestal odpovídat (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Zkontrolujte, že je zapnutý a připojený k síti, a pak stream spusťte znovu.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Pomalé připojení k počítači
Snižte datový tok</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Špatné připojení k počítači</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Verze GeForce Experience na %1 není tímto sestavením Corvantis podporována. Pro streamování z %1 musíte Corvantis aktualizovat.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Zvolený režim myši pro vzdálenou plochu může ve hrách způsobovat potíže.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Vynucené softwarové dekódování může zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili AV1 bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Software hostitele nebo GPU nepodporuje kódování AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili HEVC bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Hostitelský počítač nepodporuje kódování HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili H.264 bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Hostitelský a klientský počítač nepodporují stejné videokodeky. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU klienta nepodporuje dekódování H.264. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR není s kodekem H.264 podporováno.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Hostitelský počítač nepodporuje streamování HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili HDR bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU tohoto počítače nepodporuje dekódování AV1 Main10 pro streamování HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU tohoto počítače nepodporuje dekódování HEVC Main10 pro streamování HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU tohoto počítače nepodporuje 10bitové dekódování HEVC ani AV1 pro streamování HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Hostitelský a klientský počítač nepodporují stejné videokodeky HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Hostitelský počítač nepodporuje streamování YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Hostitelský počítač nepodporuje streamování YUV 4:4:4 pro zvolený videokodek.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili YUV 4:4:4 bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU tohoto počítače nepodporuje dekódování YUV 4:4:4 pro zvolený videokodek.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Streamování ve 4K vyžaduje GeForce Experience 3.0 nebo novější.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Zvolené nastavení prostorového zvuku aktuální zvukové zařízení nepodporuje.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Zvukové zařízení nelze otevřít. Zvuk nebude během této relace k dispozici.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Připojený ovladač nemá mapování a nebude použitelný. Řešení najdete v nápovědě Corvantis.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU hostitelského počítače nepodporuje streamování videa v rozlišení nad 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Kodek H.264 nepodporuje rozlišení videa nad 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Zvolený kodek a vynucené hardwarové dekódování nejsou kompatibilní. GPU tohoto počítače nepodporuje dekódování zvoleného kodeku.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Vynucené hardwarové dekódování nelze splnit, protože GPU tohoto počítače hardwarové dekódování nepodporuje.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Byla zvolena haptika fyzického DualSense, ale zatím nebyl nalezen aktivní čtyřkanálový zvukový koncový bod DualSense přes USB. Corvantis bude během tohoto streamu dál kontrolovat.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Datový tok: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Hostitel vrátil chybu: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Kontrola sdílení souborů hostitele...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Sdílení souborů hostitele není k dispozici.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Příprava souborů hostitele...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Sdílení souborů hostitele není k dispozici. Nový pokus...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Nový pokus...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Soubory hostitele nelze otevřít.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Soubory hostitele jsou připraveny.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Soubory hostitele jsou připraveny, ale složka se neotevřela. Zkontrolujte %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Videodekodér nelze inicializovat. Zkontrolujte nastavení streamování a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Spojení přerušeno. Obnovování připojení... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Znovu připojeno</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Hostitelský počítač ohlásil kritickou chybu kódování videa.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Zkuste vypnout režim HDR, změnit rozlišení streamu nebo změnit rozlišení displeje hostitelského počítače.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Při spouštění streamu došlo na hostitelském počítači k chybě.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Ujistěte se, že na hostitelském počítači nemáte otevřený obsah chráněný DRM. Můžete také zkusit hostitelský počítač restartovat.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Síťové připojení nefunguje dobře. Snižte v nastavení datový tok videa nebo použijte rychlejší připojení.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Od hostitele nepřišlo žádné video.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Zkontrolujte pravidla brány firewall a přesměrování portů pro porty: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Spojení ukončeno</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Vyhledávání</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Zařízení USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Žádná sdílená zařízení</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>K dispozici: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Jiné zařízení USB se už přesměrovává.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Toto zařízení USB nelze přesměrovat.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Přesměrování USB není pro tohoto hostitele k dispozici.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Ověřování podpory přesměrování USB na hostiteli</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Aktualizujte Duduveri, abyste mohli používat automatické nastavení přesměrování USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Zapněte přesměrování USB v nastavení Duduveri a restartujte hostitele.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Přesměrování USB na hostiteli není k dispozici. Zkontrolujte jeho ovladač a nastavení.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Přesměrování USB na hostiteli nelze ověřit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Tunel USB je připojen. Zkontrolujte dostupnost zařízení na hostiteli.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Uvolňování</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 už na hostiteli neběží.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Spusťte ji znovu ze seznamu aplikací hostitele a pokračujte ve streamování.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Obnovování</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Obnovování souborů hostitele...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Pro tento stream vypnuto</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Mikrofon je pro tento stream vypnutý. Zapněte „Zapnout streamování mikrofonu“ v nastavení a spusťte stream znovu.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Mikrofon nelze spustit.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Soubor nastavení %1: %2. Před přepsáním souboru nebylo možné uchovat jeho kopii.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Soubor nastavení %1: %2. Kopie souboru v původní podobě je uložena jako %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>obsahuje nečitelný certifikát nebo klíč klienta</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>je useknutý uprostřed seznamu hostitelů</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>nebylo možné přečíst celý</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>obsahoval hostitele „%1“ bez uuid, ke kterému nelze přiřadit žádného hostitele; byl vynechán, spárujte tohoto hostitele znovu</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>obsahoval druhého hostitele s uuid %1; byl vynechán</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>obsahoval nečitelný certifikát hostitele „%1“; spárujte tohoto hostitele znovu</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>nebylo možné zpracovat</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>obsahoval poškozenou zálohu seznamu hostitelů, ve které chyběl certifikát hostitele „%1“; byl zachován ze seznamu</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Streamování</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Nastavení displeje</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Nastavení zvuku</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Nastavení hostitele</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Nastavení vstupu</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Nastavení ovladače</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Periferie</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Kompatibilita a diagnostika</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Ekosystém Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Obnovování %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Spouštění %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Spuštění %1 selhalo: chyba %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Zkontrolujte pravidla brány firewall a přesměrování portů pro porty: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internetové připojení tohoto počítače blokuje Corvantis. Streamování přes internet nemusí v této síti fungovat.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Stisknutím %1 relaci odpojíte</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+Q</source>
        <translation>Ctrl+Alt+Shift+Q</translation>
    </message>
</context>
<context>
    <name>UsbForwarding</name>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Přesměrování USB vyžaduje Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Konfigurace tunelu USB je neúplná.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Tunel USB již běží.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Před přesměrováním zařízení USB se s tímto hostitelem spárujte.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Certifikát hostitele byl odmítnut: neočekávaný certifikát</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Certifikát hostitele byl odmítnut: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Hostitel odeslal neplatnou odpověď tunelu USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Hostiteli se nepodařilo spustit přesměrování USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Hostiteli se nepodařilo spustit přesměrování USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Tunel USB se zavřel dřív, než bylo připojení připraveno.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Připojení k místní službě USB selhalo: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Spojení s hostitelem bylo ztraceno: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Vypršel časový limit připojení tunelu USB.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win není nainstalován.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state selhal (kód %1). Vyžaduje usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Výstup usbipd state nelze zpracovat.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd nelze spustit. Vyžaduje usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Sdílení vyžádáno. Obnovování seznamu zařízení…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Ukončení sdílení vyžádáno. Obnovování seznamu zařízení…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Zvýšení oprávnění bylo zrušeno nebo selhalo.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Sdílet zařízení USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Zařízení se změnilo — uvolněte jej a sdílejte znovu</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Používá macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nepodporováno</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Používá se</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Sdíleno</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nesdíleno</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Během streamu otevřete v překryvném menu Zařízení USB a výběrem tohoto zařízení aktivujte přesměrování.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Pokud sdílení proběhne, otevřete v překryvném menu Zařízení USB a výběrem tohoto zařízení aktivujte přesměrování.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Sdílené zařízení převezme služba přesměrování a na tomto počítači přestane být dostupné.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Chcete-li zařízení během streamu vrátit, uvolněte jej v překryvném menu streamu v části Zařízení USB, nebo stream ukončete. Corvantis si sdílení pamatuje a nepotřebuje potvrzení správce.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Ukončením sdílení zařízení vrátíte místnímu počítači. Sdílení zařízení převezme a vyžaduje potvrzení správce; oprávnění se pamatuje několik minut.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Ukončením sdílení zařízení vrátíte. Sdílení vyžaduje potvrzení správce, jednou pro každé zařízení.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Nenalezena žádná zařízení USB.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Zařízení USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Ukončit sdílení</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Služba usbipd neběží. Spusťte službu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Ovladač přesměrování USB neběží. Spusťte VBoxUSBMon jako správce nebo restartujte Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Místní službu a ovladač USB nelze ověřit. Zkontrolujte instalaci usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Připojte se ke komunitnímu chatu</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Přidat počítač ručně</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>K dispozici je aktualizace Corvantis: verze %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Příprava aktualizace...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP připojení</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Nastavení displeje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Tato verze Corvantis není pro váš počítač optimalizována. Pro nejlepší výkon streamování si stáhněte verzi Corvantis „%1“.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis nenalezl žádný funkční hardwarově akcelerovaný videodekodér. Výkon streamování může být v této konfiguraci výrazně snížen.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Více informací o řešení tohoto problému najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hardwarová akcelerace v XWayland nefunguje. Pokračování v XWayland může zhoršit výkon streamování. Zkuste spustit s QT_QPA_PLATFORM=wayland nebo přejděte na X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Více informací najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis rozpoznal ovladače bez mapování:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Jak namapovat ovladače, zjistíte po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Opravdu chcete aplikaci ukončit?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Zadejte IP adresu hostitelského počítače:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Nemáte vlastní hostitelský počítač?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 pronajímá cloudové hostitele připravené ke streamování.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
</context>
</TS>
