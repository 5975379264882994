<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Frissítések keresése...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Nem sikerült frissítéseket keresni.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Frissítés érhető el: %1 verzió</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>A legújabb verziót használja.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen nyílt forráskódú közösség</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>A Harrowfen nagy felhasználói közösséget hozott össze, és sokukkal elmélyült párbeszédet folytatott. E széles körű, valós használatból származó visszajelzések alapján a közösség rendszerszintű tudást épített fel a hálózatkezelésről és a streamelésről, valamint teljes, folyamatosan fejlődő megoldást hozott létre a videó, a hang, az érintés, a kontrollerek, a hálózat és a többeszközös használat területén. Az ökoszisztéma lefedi az asztali számítógépeket, az Android és Windows kézi eszközöket, a tévéket és set-top boxokat, a projektorokat, a VR-eszközöket és még sok mást, célja pedig egy elegánsabb, kompromisszummentes streamélmény játékhoz, médiához, alkotáshoz és távoli együttműködéshez.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Keresés most</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Weboldal</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videócsatorna</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Csevegőcsoport</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Hiba bejelentése</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Jogi nyilatkozat</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licencszerződés</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Harmadik felekre vonatkozó közlemény</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Ez a termék az LGPLv3 licenc alatt álló usbipkit (%1) összetevőt használja.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>A Tolvane Duduveri a Harrowfen ökoszisztéma központi streamkiszolgálója, amely a vezérelt eszközre települ. A Harrowfen klienseket számos eszközzel köti össze, hogy erősebb streamelési lehetőségeket nyújtson játékhoz, alkotáshoz, médiához, távvezérléshez és még sok máshoz.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Kép és streamelés</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Saját fejlesztésű rögzítési technológia</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Továbbfejlesztett WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Továbbfejlesztett AMD kódolás</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Szeletelt kódolás</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Alacsony késleltetésű mód</translation>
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
        <translation>Bevitel és interakció</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Natív érintés</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Natív toll</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Precíziós érintőpad</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuális egér</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense kontroller</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD rezgés</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Szupermenü</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Hang és együttműködés</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Magával ragadó hang</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Hangalapú rezgés</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Távoli mikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Vágólap-szinkronizálás</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Mappamegosztás</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kliensek</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>A kliensalkalmazások a streamkiszolgáló vezérlőjeként működnek.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Baráti hivatkozások</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Közösség által továbbfejlesztett Android kliens, amely másképp közelíti meg a mobil bevitelt, a kontrollertámogatást és a felület funkcióit.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Az első HarmonyOS NEXT rendszerre készült Corvantis kliens, amely úttörőként hozta el a Corvantist a HarmonyOS-re, és kompatibilis a Harrowfen ökoszisztémával.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Virtuális hálózati eszköz, amely a nyilvános interneten keresztül köti össze a Corvantis klienseket a Duduveri kiszolgálókkal, ha nincsenek ugyanazon a helyi hálózaton.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Nincs elérhető külső böngésző.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Helyi hálózat</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Távoli hálózat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-hálózat</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Egyéb hálózat</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automatikus (alapértelmezett)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatikus választás tartalékkal</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Közvetlen indítás</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Fut</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Rejtett</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Játék folytatása</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Játék indítása</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Kilépés a játékból</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Közvetlen indítás</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Az alkalmazás azonnal elindul, amikor a gazdagépet kiválasztja, az alkalmazásrács kihagyásával.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Játék elrejtése</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Elrejti ezt a játékot az alkalmazásrácsból. A rejtett játékok eléréséhez kattintson jobb gombbal a gazdagépre, és válassza ezt: %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Játék folytatása</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Kilépés a játékból</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Nincsenek alkalmazások</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Úgy tűnik, ezen a számítógépen nincsenek alkalmazások, vagy néhány alkalmazás rejtett</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Válassza ki az IP-címet a számítógéphez való csatlakozáshoz:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Biztosan kilép ebből: %1? Minden nem mentett előrehaladás elvész.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Kijelzőbeállítások</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Kijelző kiválasztása:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-kijelző</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Képernyő-kombinációs mód:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotó</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Nincs háttér</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Válasszon háttérstílust</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Válassza ki a számítógéplistán megjelenő véletlenszerű hátterek stílusát. Ezt bármikor módosíthatja a Szoftverbeállításokban.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Később döntök</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>A számítógépéhez vagy hálózati kapcsolatához túl magas értékek akadozást, szaggatást vagy hibákat okozhatnak.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Felbontás és FPS</translation>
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
        <translation>Natív</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Natív (notch nélkül)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Az egyéni felbontásokat a GeForce Experience hivatalosan nem támogatja, ezért nem állítja be a gazdagép kijelzőjének felbontását. Ezt játék közben kézzel kell beállítania.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>A kliens vagy a gazdagép által nem támogatott felbontások streamelési hibákat okozhatnak.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Adjon meg egyéni felbontást:</translation>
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
        <translation>Egyéni (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Adjon meg egyéni képkockasebességet:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Hálózat és stabilitás</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Ezek a beállítások a következő streamre vonatkoznak. A bitráta-szabályozás és a csomagvesztés elleni védelem egymástól függetlenül használható.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Bitráta automatikus szabályozása (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Lehetővé teszi, hogy egy kompatibilis Duduveri gazdagép hálózati torlódáskor csökkentse a videó bitrátáját, legfeljebb az alábbi korlátig.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Videóbitráta-korlát</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videóbitráta</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Az ABR által választható legnagyobb videóbitráta. A FEC további sávszélességet használ.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Lassú kapcsolaton csökkentse a bitrátát. A képminőség javításához növelje a bitrátát.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Az ajánlott bitráta a felbontáshoz és a képkockasebességhez igazodik. Ha értéket ad meg, az rögzített marad.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>A választott érték megmarad, ha a felbontás vagy a képkockasebesség változik.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Ajánlott bitráta használata (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Csomagvesztés elleni védelem (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>A gazdagép FEC-beállításait használja. Kompatibilis gazdagépet igényel; egyébként annak alapértelmezett viselkedése érvényes.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Megkéri a kompatibilis gazdagépet, hogy a hálózati visszajelzés alapján válassza meg a redundanciát. Egyébként annak alapértelmezett viselkedése érvényes.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>A rögzített százalékérték elsőbbséget élvez a gazdagép FEC-beállításaival szemben. A 0% kikapcsolja a FEC-et; a magasabb értékek a videóadathoz képest több sávszélességet igényelnek. Kompatibilis gazdagépet igényel.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Gazdagép alapértelmezése</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Rögzített</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Rögzített FEC-százalék</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Képjavítás</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI videójavítás (a GPU nem támogatja)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI videójavítás (kísérleti)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI videójavítás</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>A videó minőségét a GPU AI-alapú képjavító képességeivel javítja.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Ez a funkció hatékonyan felskáláz, csökkenti a tömörítési hibákat, és javítja a streamelt tartalom élességét.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Ha elérhető, győződjön meg arról, hogy a megfelelő beállítások (pl. RTX Video képjavítás) engedélyezve vannak a GPU-illesztőprogram beállításaiban.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>A HDR-megjelenítésnek a használt GPU-tól függően különféle problémái vannak. Dolgozunk rajta, de egyelőre a nem HDR mód használatát javasoljuk.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Vegye figyelembe, hogy akkumulátorról működő laptopokon ez a funkció jelentősen megnövelheti az akkumulátor fogyását.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Streamfelbontás skálázása</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>A streamet a választott felbontásnál kisebb felbontásban rendereli, és a kliensen felskálázza.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Távoli felülbírálások</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Interneten keresztüli streameléskor a fenti értékek helyett ezek érvényesek.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Távoli felbontás</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Távoli képkockasebesség</translation>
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
        <translation>%1 identitása megváltozott a párosítás óta: újratelepítették, vagy egy másik számítógép válaszol a címén. Az újbóli párosítás megbízhatónak fogadja el az új identitást.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>A(z) %1 számítógép nincs párosítva. A játéklista lekérése előtt nyissa meg a Corvantist a párosításhoz.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kapcsolódás a számítógéphez...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Párosítás... Adja meg a(z) %2 gépen a következőt: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>A párosítás sikeresen befejeződött</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 már párosítva van</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nem sikerült csatlakozni: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>A(z) %1 számítógép nincs párosítva. A streamelés előtt nyissa meg a Corvantist a párosításhoz.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nem sikerült csatlakozni: %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nem sikerült kilépni az alkalmazásból, ok: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kapcsolódás a számítógéphez...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Kilépés az alkalmazásból...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>A(z) %1 számítógép nincs párosítva. A streamelés előtt nyissa meg a Corvantist a párosításhoz.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nem sikerült csatlakozni: %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nem sikerült kilépni az alkalmazásból, ok: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Az alkalmazás nem található: %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kapcsolódás a számítógéphez...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Alkalmazáslista betöltése...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Biztosan kilép ebből: %1? Minden nem mentett előrehaladás elvész.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Nyílt forráskódra és kompatibilitásra vonatkozó közlemény</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Tudjuk, hogy a nyílt forráskód nem könnyű. Minden funkció, minden teszt, minden válasz és minden karbantartási frissítés valódi emberek idejébe és munkájába kerül. A Harrowfen a GPLv3-at követi, hogy minden felhasználó hozzájuthasson a forráskódhoz, megérthesse a szoftvert, szabadon módosíthassa, és továbbadhassa ezeket a szabadságokat.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Szabadság és felelősség</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Őrizze meg az eredeti szerzői jogi és licencközleményeket.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Egyértelműen jelezze, mit módosított.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Módosított vagy bináris változatok terjesztésekor a GPLv3 előírásainak megfelelően biztosítsa a hozzájuk tartozó forráskódot.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Ne szabjon további feltételeket, amelyek korlátozzák a továbbfelhasználást, a tanulmányozást, a módosítást vagy a továbbterjesztést.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>A jogsértéseket nem támogatjuk</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Azon szoftverekhez, amelyekről bizonyítottan kiderült, hogy megsértik a GPL-t, és terjesztőik megtagadják a jogsértés orvoslását, a Harrowfen nem nyújt külön kompatibilitási munkát, ajánlást, népszerűsítést vagy csomagolást.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Ennek célja nem a konfliktuskeltés. Védi a közreműködők munkáját és minden felhasználó jogát a forráskód megszerzésére, megvizsgálására és módosítására.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Ha egy projekt engedélyezése, forráskódjának elérhetősége vagy licencállapota még nem ellenőrizhető, a közösség óvatos marad, és szívesen fogadja a fejlesztők tisztázó válaszát. Bizonyíték nélkül egyetlen projektet sem bélyegzünk jogsértőnek.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Közösségi megállapodás</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>A Harrowfen közösségi tereiben tilos ezt a szoftvert illegális tevékenységre, játékbeli csalásra, csalóprogramok fejlesztésére vagy terjesztésére, illetve mások jogait sértő magatartásra használni, és az ilyen használat nem kap közösségi támogatást.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Tartsa tiszteletben a nyílt forráskódú licenceket és az eredeti szerzők szerzői jogait.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Ne népszerűsítsen a közösségben olyan szoftvert, amelyről bizonyított, hogy megoldatlan licencsértései vannak.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Szoftver megosztásakor lehetőség szerint adja meg a projekt forrását és a licencinformációkat.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Használjon, fejlesszen valóban szabad és nyílt forráskódú alternatívákat, és járuljon hozzá ezekhez.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Ha egy program licencállapota nem egyértelmű, népszerűsítése előtt kérdezze meg a közösséget.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Végszó</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>A szoftverszabadság nem tartja fenn önmagát. Azért él tovább, mert minden fejlesztő kitart mellette, és minden felhasználó úgy dönt, hogy tiszteletben tartja és védi. Köszönjük, hogy segít szabadon, átláthatóan és befogadóan tartani a nyílt forráskódú közösséget, és hogy tiszteli az azt építő embereket.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— A Harrowfen nyílt forráskódú közösség karbantartói</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>A(z) „%1” nem gazdagépcím.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>A párosítás sikertelen. Próbálja újra.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>A gazdagép már nem ismert.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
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
        <translation>Párosítva</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nincs párosítva</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nincs jelentve</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Név: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Állapot: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktív cím: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Párosítási név: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Helyi cím: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Távoli cím: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-cím: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Kézi cím: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-cím: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Párosítási állapot: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Futó játék azonosítója: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-port: %1</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Kijelző</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Megjelenítési mód</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>A teljes képernyő általában a legjobb teljesítményt nyújtja, de a keret nélküli ablak jobban működhet olyan funkciókkal, mint a macOS Spaces, az Alt+Tab, a képernyőkép-készítő eszközök, a képernyőn megjelenő rétegek stb.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Keret nélküli ablak</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ablakos</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Ajánlott)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Kép nyújtása</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Figyelmen kívül hagyja a kliens és a gazdagép képarányát is, ami a Half-SBS (Side-By-Side) 3D jelek megjelenítéséhez szükséges olyan AR/XR eszközökön, amelyek csak a Full-SBS-t támogatják (általában szemenként 1920x1080, azaz összesen 3840x1080 felbontás)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>A V-Sync kikapcsolása képkockánál kisebb megjelenítési késleltetést tesz lehetővé, de látható képszakadást okozhat</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Képkocka-ütemezés</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>A képkocka-ütemezés a túl korán érkező képkockák késleltetésével csökkenti a mikroakadásokat</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>A képkocka-ütemezéshez kapcsolja be a V-Syncet.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR engedélyezése</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>A stream HDR-képes lesz, de egyes játékok HDR módjához HDR-monitor szükséges a gazdagépen.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Ezen a számítógépen a HDR streamelés nem támogatott.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR formátum</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>A HDR10 (PQ) a szabványos HDR formátum. A HLG jobb kompatibilitást nyújt SDR kijelzőkkel, ha a gazdagépen nem aktív a HDR.</translation>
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
        <translation>Corvantis Rq HarmonyOS-re</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>A Harrowfen platformfüggetlen asztali kliense Windowsra, Linuxra, macOS-re és Steam Linkre</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>A Harrowfen Android kliense telefonokra, táblagépekre, tévékre, autós fejegységekre és Meta Quest eszközökre</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>A Harrowfen natív HarmonyOS NEXT kliense telefonokra, táblagépekre és 2 az 1-ben eszközökre</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Érintésre optimalizált, kontrollerbarát Quillmere kliens iPhone-ra és iPadre</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>A Harrowfen natív macOS kliense továbbfejlesztett HDR-, hang-, vágólap- és bevitelkezeléssel</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android telefon</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android táblagép</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV-box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android fejegység</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS telefon</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS táblagép</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 az 1-ben</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Fejlett HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Intelligens bitráta</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Asztali együttműködés</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense rezgés</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Pontos képkocka-szinkron</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Hangalapú rezgés</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Szupermenü</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Natív érintés</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Natív toll</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Távoli mikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Giroszkópos célzás</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Érintésre optimalizált felület</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Kontrollerbarát</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Stream közbeni widgetek</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Képjavítás</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Magával ragadó hang</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Vágólap-szinkronizálás</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Alacsony késleltetésű bevitel</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Támogatott platformok</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Kiemelt képességek</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Hivatalos hivatkozások</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>A Harrowfen nyílt forráskódú közösségről</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Alapja:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>– így egyesíti az alacsony késleltetésű streamelést, a pontos szinkronizálást és az átfogó HDR-megjelenítést.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Összekapcsolja:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>– egyetlen beviteli útvonalban játékhoz, alkotáshoz és távvezérléshez.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Egyesíti:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>– hogy a streamelés a szórakozáson túl az alkotásra és az együttműködésre is kiterjedjen.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>A gazdagép fájljai elérhetők az Intézőben.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>A gazdagép fájljai nincsenek csatlakoztatva ehhez a munkamenethez.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Nem sikerült megnyitni a gazdagép fájljait az Intézőben.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>A fájlleképezési képesség nem érhető el</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Érvénytelen fájlleképezési VFS-elemazonosító: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>A gazdagép fájljai elérhetők.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>A gazdagép fájljai elérhetők. Néhány nagy vagy túl mélyen lévő elem kimaradt.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>A gazdagép fájljai elérhetők az Intézőben. Néhány nagy vagy túl mélyen lévő elem kimaradt.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>A gazdagép fájljai nem érhetők el.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Nem sikerült frissíteni a gazdagép fájljainak helyi pillanatképét.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Nem sikerült létrehozni a gazdagép fájljainak helyi pillanatképét.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Nem sikerült átmásolni a gazdagép fájljait.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Nem sikerült írni a helyi fájlba: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>A Corvantis beépített fájlböngészője a gazdagép fájljaihoz még nem érhető el.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>A gazdagép fájljai aktív gazdagép-munkamenet nélkül nem csatlakoztathatók.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>A gazdagép fájljai nem csatlakoztathatók, mert a távoli fájlfa nem érhető el.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Nincs elérhető szolgáltató a gazdagép fájljainak csatlakoztatásához.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>A fájlleképezési protokoll kliense nem érhető el</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>A megosztott mappa nem található</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>A távoli elem nem található</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Mappa nem nyitható meg olvasásra</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Az olvasási leíró nincs megnyitva</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Mappa nem olvasható be</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>A gazdagép fájljait tartalmazó mappa nem nyitható meg.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>A képességválasz nem érvényes JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Hiányzik a gazdagép címe, HTTPS-portja, tanúsítványa vagy UUID-ja</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Időtúllépés a fájlleképezési képesség lekérésekor</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>A fájlleképezési képességválasz túl nagy</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>A fájlleképezési gazdagép tanúsítványa nem egyezik</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>A fájlleképezési képesség átirányításai nem engedélyezettek</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>A képességkérés sikertelen, HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>A fájlleképezési WebSocket-frissítést elutasították: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>A fájlleképezési WebSocket accept fejléce érvénytelen</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>A fájlleképezési WebSocket-frissítés válasza túl nagy</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Időtúllépés a fájlleképezési WebSocket-frissítésre várva</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>A fájlleképezési képesség nem érhető el: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>A fájlleképezési munkamenet URL-je érvénytelen</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Időtúllépés a fájlleképezési TLS-kapcsolat megnyitásakor</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Nem sikerült elküldeni a fájlleképezési WebSocket-frissítési kérést</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>A fájlleképezési WebSocket-munkamenet nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Nem sikerült elküldeni a fájlleképezési WebSocket-üzenetet</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Már folyamatban van egy fájlleképezési RPC</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>A fájlleképezési RPC-válasz azonosítója nem egyezik a kérésével</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Váratlan fájlleképezési RPC-válasz: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>A fájlleképezési RPC hibát adott vissza</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Nem támogatott WebSocket-keretjelzők</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Maszkolt WebSocket-keret érkezett a gazdagéptől</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Váratlan WebSocket-műveletkód: %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Érvénytelen WebSocket-kerethossz</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>A WebSocket-keret túl nagy</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Érvénytelen WebSocket-vezérlőkeret</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>A gazdagép bezárta a WebSocketet</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>A WebSocket-üzenet túl nagy</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Váratlan WebSocket-szövegkeret</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Váratlan WebSocket-folytatókeret</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>A WebSocket-szöveg nem érvényes UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Időtúllépés WebSocket-keretre várva</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Nem sikerült elküldeni a WebSocket pong választ</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>A WebSocket-válasz nem érvényes JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Váratlan fájlleképezési próbaválasz: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Nincs megosztott gazdagépmappa. A gazdagépen kattintson a jobb gombbal egy mappára, és ossza meg a Corvantisszal.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>A gazdagép fájlmegosztása be van kapcsolva, de még nem áll készen.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>A gazdagép fájlmegosztása munkamenet-tokenre vár. Próbálja újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nincs megosztva</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Nem sikerült ellenőrizni a gazdagép fájlmegosztását: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>A gazdagép fájljai elérhetők. A megosztott mappák ebben a munkamenetben csak olvashatók.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>A gazdagép fájljai nem nyithatók meg.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Nem sikerült csatlakozni a gazdagép fájljaihoz: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Nem sikerült listázni a gazdagép fájljainak gyökerét: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Nem sikerült előkészíteni a gazdagép fájljait.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitva</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>A gazdagép fájljai elérhetők.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Ez a gazdagép nem kínál fájlmegosztást.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Képernyő-billentyűzet</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Szóköz</translation>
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
        <translation>HDR fényerőprofil</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>A Tolvane Duduveri virtuális kijelzője által használt kijelző-metaadatokat szabályozza.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktív</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Használatához kapcsolja be a HDR-t</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Gazdagép alapértelmezéseinek használata</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Kliens kijelzőjének automatikus felismerése</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Fényerő kézi beállítása</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Nem küld fényerőértékeket. A Tolvane Duduveri a beállított alapértelmezéseit használja.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>A HDR-kijelzőt a stream indulásakor ismeri fel. Az automatikus felismerés jelenleg Windowson érhető el.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Használjon kalibrált értékeket, ha a kijelző felismerése nem érhető el, vagy pontatlan metaadatokat jelent.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Csúcsfényerő</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nit</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minimális fényerő</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Teljes képes fényerő</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR fénysűrűség-tartomány</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Perceptuális PQ-skála · a jelölők húzásával állíthatja. A pozíciók a HDR-jelszinteket mutatják, nem a tényleges képernyő-fényerőt.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR fehér</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ-határ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Csúcs</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Az értékeket ebben a sorrendben adja meg: minimális ≤ teljes képes ≤ csúcsfényerő.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR nem támogatott</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Összes alkalmazás</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Számítógép állapota: %1</translation>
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
        <translation>Kapcsolódási IP kiválasztása</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Számítógép felébresztése</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Hálózat tesztelése</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Számítógép átnevezése</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Számítógép törlése</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Részletek</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Csak helyi képfájlok használhatók háttérként</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>A kiválasztott képfájl nem érhető el</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nem támogatott képformátum</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>A kiválasztott kép nem dekódolható</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Érvénytelen háttérkép-URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>A háttérkép nagyobb 20 MiB-nál</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>A háttérkiszolgáló üres választ adott</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Nem sikerült betölteni a háttérképet. Próbálkozzon másik képpel.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>A háttérkép nem dekódolható</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>A háttérkép már nem érhető el. Frissítse, és próbálja újra.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Nem sikerült létrehozni a háttérképek exportálási mappáját</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Nem sikerült írni a fájlt</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatikus (ajánlott)</translation>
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
        <translation>Hangbeállítások</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Hangkonfiguráció</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Sztereó</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 térhatású hang</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 térhatású hang</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 térhatású hang</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Gazdagép hangszóróinak némítása streamelés közben</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>A beállítás érvénybe lépéséhez újra kell indítania a folyamatban lévő játékot</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Hangstream némítása, ha nem a Corvantis az aktív ablak</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Elnémítja a Corvantis hangját, ha Alt+Tabbal kilép a streamből, vagy egy másik ablakra kattint.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Mikrofon streamelésének engedélyezése (teszt)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Képernyő-kombinációs mód</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane kijelzővezérlés</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Gazdagép-beállítások</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Játékbeállítások optimalizálása streameléshez</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Alkalmazás bezárása a gazdagépen a stream befejezése után</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>A stream befejezésekor bezárja a streamelt alkalmazást vagy játékot. Minden nem mentett előrehaladás elvész!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Háttérkép kiválasztása</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Képfájlok (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Szoftverbeállítások</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Ablak megjelenítési módja</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Válassza ki, hogyan nyíljon meg a Corvantis az alkalmazás indításakor.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ablakos</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Ablak helyzetének és méretének megjegyzése</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>A Corvantis következő indításakor visszaállítja az előző ablakhelyzetet és -méretet.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Háttérkép</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Válassza ki a számítógéplistán és a közös alkalmazásoldalakon megjelenő hátteret.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Háttér forrása</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Válasszon fotót, animét, egyéni API-t, helyi képet, vagy hagyja háttér nélkül.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotó (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Egyéni API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Helyi kép</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Nincs háttér</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Háttérsötétítés átlátszatlansága</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>A háttérképekre kerülő sötét réteg átlátszatlanságát állítja. A 0% tisztán hagyja a képet, a 100% teljesen elsötétíti.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>Háttérkép API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Adjon meg egy kép API-t vagy egy közvetlen kép-URL-t. Ha üresen hagyja, a Fotó áll vissza.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Helyi háttérkép</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Válasszon JPG, PNG, WebP vagy BMP képet. Egy képet a számítógéplistára is húzhat a háttér lecseréléséhez.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Kép kiválasztása</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Alapértelmezett háttér visszaállítása</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Törli az egyéni API-t és a helyi képet, majd visszatér a Fotóhoz.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Alapértelmezés visszaállítása</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Értesítések és integrációk</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Kapcsolatminőségi figyelmeztetések megjelenítése</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Konfigurációs figyelmeztetések megjelenítése</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence integráció</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>A Discord-állapotában megjeleníti a streamelt játék nevét.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Kijelző ébren tartása streamelés közben</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Megakadályozza, hogy streamelés közben elinduljon a képernyővédő, vagy alvó módba kapcsoljon a kijelző.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Frissítések automatikus keresése</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Az alkalmazás indításakor megkeresi a Corvantis új verzióit.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Egér optimalizálása távoli asztalhoz játékok helyett</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Zökkenőmentes egérvezérlést tesz lehetővé a kliens egérmutatójának rögzítése nélkül. Távoli asztali használatra ideális, de a legtöbb játékban nem működik.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Streamelés közben a Ctrl+Alt+Shift+M billentyűkombinációval kapcsolhatja.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>MEGJEGYZÉS: A GeForce Experience egy hibája miatt ez a beállítás nem feltétlenül működik megfelelően, ha a gazdagéphez több monitor csatlakozik.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Helyi kurzor megjelenítése</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Láthatóvá teszi a kliens egérmutatóját a streamben.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Streamelés közben a Ctrl+Alt+Shift+C billentyűkombinációval kapcsolhatja.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Bal és jobb egérgomb felcserélése</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt és Win billentyű felcserélése</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Egérgörgetés irányának megfordítása</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Rendszerszintű billentyűparancsok rögzítése</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Lehetővé teszi az olyan rendszerszintű billentyűparancsok rögzítését streamelés közben, mint az Alt+Tab, amelyeket egyébként a kliens operációs rendszere kezelne.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>MEGJEGYZÉS: Egyes billentyűparancsokat, például a Windows Ctrl+Alt+Del kombinációját, egyetlen alkalmazás sem foghatja el, a Corvantis sem.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Rögzítési mód</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Válassza ki, mikor legyenek rögzítve a rendszerszintű billentyűparancsok.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>teljes képernyőn</translation>
    </message>
    <message>
        <source>always</source>
        <translation>mindig</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Érintéses bevitel</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Érintőképernyő használata virtuális érintőpadként</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Bejelölve az érintőképernyő érintőpadként működik. Bejelölés nélkül az érintőképernyő közvetlenül vezérli az egérmutatót.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Precíziós érintőpad-bevitel használata, ha elérhető</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Natív többérintéses érintőpad-érintkezéseket küld a kompatibilis Duduveri gazdagépeknek. A nem támogatott eszközök és gazdagépek mutatóbevitelre váltanak. A módosítások a következő streamtől érvényesek.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense rezgés</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Az eredeti, a játékhoz készített PCM-et küldi egy USB-n csatlakoztatott DualSense 3. és 4. csatornájára. A végpontot csatlakozás előtt ellenőrzi. A módosítások a következő streamtől érvényesek.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Tömörített, elemzett rezgésjelet fogad, és a csatlakoztatott kontroller rezgőmotorjaival adja vissza. A módosítások a következő streamtől érvényesek.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fizikai DualSense (natív HD rezgés)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Szimulált DualSense (elemzett rezgés)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Kontroller-beállítások</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>A/B és X/Y kontrollergombok felcserélése</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>A kontrollereket Nintendo-stílusú gombkiosztásra állítja</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Joystick holtzónája</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Figyelmen kívül hagyja az e százalék alatti karkitéréseket, pl. egy elcsúszó kar kiegyenlítésére. 0% esetén a karbevitel változatlanul továbbítódik.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Az 1. kontroller mindig csatlakoztatva</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Egy kontrollert mindig csatlakoztatva tart a gazdagéphez, akkor is, ha ehhez a számítógéphez valójában nincs kontroller csatlakoztatva.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Csak akkor kapcsolja be, ha olyan játékot streamel, amely nem támogatja az indítás után csatlakoztatott kontrollereket.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Egérvezérlés kontrollerrel a(z) &apos;%1&apos; gomb nyomva tartásával</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Ha ez ki van kapcsolva, a(z) %1 nyomva tartása ehelyett a stream közbeni átfedő menüt nyitja meg.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Kontrollerbevitel feldolgozása, amikor a Corvantis a háttérben van</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Lehetővé teszi, hogy a Corvantis akkor is fogadja a kontrollerbevitelt, ha nem az aktív ablak</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Kilépési gombkombináció</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Alapértelmezett)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Válassza ki, melyik gombkombináció lép ki a streamből. Ha az alapértelmezett nem működik az eszközén, használjon másikat.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Videófeldolgozás</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videódekóder</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Szoftveres dekódolás kényszerítése</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Hardveres dekódolás kényszerítése</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderelő</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 engedélyezése</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Asztal és sok szöveget tartalmazó játékok streameléséhez jó, de gyors tempójú játékokhoz nem ajánlott.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Számítógépek automatikus keresése a helyi hálózaton (ajánlott)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Blokkolt kapcsolatok automatikus észlelése (ajánlott)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosztika</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Teljesítménystatisztika megjelenítése streamelés közben</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Valós idejű teljesítményadatokat jelenít meg streamelés közben.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Streamelés közben bármikor kapcsolhatja ezzel: %1 vagy %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>A teljesítményréteg Steam Linken és Raspberry Pi-n nem támogatott.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Átfedő menü helye</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Csatlakoztatott kontrollerrel a(z) %1 nyomva tartása is megnyitja a menüt, ha ez nincs Letiltva (a Kontroller-egérnek kikapcsolva kell lennie).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Felső szél</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Jobb szél</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bal szél</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Lebegő gomb (alapértelmezett)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Hiányzik a hangrögzítő eszköz. A GeForce Experience újratelepítése megoldja ezt a hibát.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Nincs billentyűzet? A képernyő-billentyűzet megnyitásához nyomja meg ezt: %1.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Átfedő menü</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Gyorsműveletek</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menü helye</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitráta</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Gazdagép fájljai</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-eszközök</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Eszköz aktiválása</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Teljes képernyő be/ki</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Kontroller-egér</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Kilépés a Corvantisból</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Teljesítménystatisztika</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Egérmód</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Kurzor megjelenítése/elrejtése</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Egér elengedése</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Vágólap beillesztése</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Mutató területzárolása</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Felső szél</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Jobb szél</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bal szél</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Lebegő gomb</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Nem található eszköz</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Csatlakozás – válassza ki a megszakításhoz</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Csatlakoztatva – válassza ki az elengedéshez</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Elengedés</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Válassza ki az aktiváláshoz</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mozgatás</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>A kliens identitását nem sikerült menteni ide: %1; a párosítás nem történik meg</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>A gazdagéplistát nem sikerült menteni ide: %1: a fájl nem írható; a párosítás nem történik meg</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Párosítva ezzel: %1, de a gazdagéplistát nem sikerült menteni ide: %2; a kliens nem fog tudni a párosításról</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Számítógépek</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Nem sikerült csatlakozni a megadott számítógéphez.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A számítógép internetkapcsolata blokkolja a Corvantist. Amíg ehhez a hálózathoz csatlakozik, az interneten keresztüli streamelés nem feltétlenül működik.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>A lehetséges megoldásokért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Nem sikerült megnyitni a(z) %1 alkalmazáslistáját.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Nincs elérhető kapcsolódási IP-cím a következőhöz: %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Válassza ki az IP-címet a csatlakozáshoz ehhez: %1</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>A(z) %1 gépen futó GeForce Experience verzióját a Corvantis ezen buildje nem támogatja. A(z) %1 gépről való streameléshez frissítenie kell a Corvantist.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Nincsenek számítógépek</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Az automatikus számítógép-keresés ki van kapcsolva. Adja hozzá számítógépét kézzel.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Kompatibilis gazdagépek keresése a helyi hálózaton...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Az automatikus számítógép-keresés itt nem érhető el. Adja hozzá számítógépét a címével a jobb felső sarokban lévő Számítógép hozzáadása (+) gombbal.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Adja meg ezt a gazdagépen: %1. Ez a párbeszédablak a párosítás befejezésekor bezárul.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Ha a gazdagépen Duduveri fut, a PIN megadásához nyissa meg a Duduveri webes felületét.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Biztosan eltávolítja ezt: &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>A hálózati teszt nem hajtható végre, mert a Corvantis egyik kapcsolattesztelő kiszolgálója sem érhető el erről a számítógépről. Ellenőrizze az internetkapcsolatot, vagy próbálja újra később.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Úgy tűnik, ez a hálózat nem blokkolja a Corvantist. Ha továbbra is kapcsolódási problémái vannak, ellenőrizze a számítógép tűzfalbeállításait.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Ha interneten keresztül próbál streamelni, telepítse a Corvantis Internet Hosting Toolt a játékra használt számítógépére, és futtassa a mellékelt Internet Streaming Testert a gép internetkapcsolatának ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Úgy tűnik, a számítógép jelenlegi hálózati kapcsolata blokkolja a Corvantist. Amíg ehhez a hálózathoz csatlakozik, az interneten keresztüli streamelés nem feltétlenül működik.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>A következő hálózati portok blokkolva voltak:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>A Corvantis teszteli a hálózati kapcsolatot, hogy megállapítsa, blokkolva van-e valamelyik szükséges port.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Ez eltarthat néhány másodpercig…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Adja meg a számítógép új nevét:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Nem sikerült módosítani a(z) %1 kapcsolódási IP-címét.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>A Fotó visszaállt.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>A helyi háttér nem tölthető be. A Fotó visszaállt.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Egyszerre csak egy helyi képet húzzon ide.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Engedje el a háttérkép beállításához</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Háttérkép mentése</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Háttérkép frissítése</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Két frissítés között várjon legalább 10 másodpercet.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Válassza ki a mentés helyét</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Képfájlok (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw-képek (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Kép mentve ide: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>A mentés sikertelen: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Mentés eredménye</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 nem adható hozzá: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>a válasza nem értelmezhető gazdagépként</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>nem küldött egyedi azonosítót, így nem különböztethető meg más gazdagépektől</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>A számítógép PIN-kódja nem egyezett. Próbálja újra.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Nem párosíthat, amíg egy korábbi munkamenet még fut a gazdagépen. Lépjen ki a futó játékokból, vagy indítsa újra a gazdagépet, majd próbálja újra a párosítást.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>A párosítás sikertelen. Próbálja újra.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Már folyamatban van egy másik párosítási kísérlet.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>A GeForce Experience hibát adott vissza: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>A futó játékot nem ez a számítógép indította. A gazdagépen kézzel kell kilépnie a játékból, vagy azt az eszközt kell használnia, amely eredetileg elindította.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Nincs elérhető külső böngésző.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Környezet ellenőrzése…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Az USB/IP kernelmodul nincs betöltve. A Corvantis automatikusan betölti, amikor megoszt egy eszközt.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Az USB-illesztőprogram nem fut. Indítsa el a VBoxUSBMon szolgáltatást rendszergazdaként, vagy indítsa újra a Windowst.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>A mellékelt USB-megosztási szolgáltatás nem ellenőrizhető. Telepítse újra a Corvantist.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Az USB-megosztási környezet nem ellenőrizhető. Ellenőrizze az usbip telepítését.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Az USB-szolgáltatás és -illesztőprogram nem ellenőrizhető. Ellenőrizze az usbipd-win telepítését.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Kész</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · A szolgáltatás fut</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Telepítve (v%1). Az usbipd démon nem fut; a Corvantis elindítja, amikor megoszt egy eszközt.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Telepítve (v%1). Az usbipd szolgáltatás nem fut.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Hiányzik a mellékelt USB-megosztási szolgáltatás. Telepítse újra a Corvantist.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Nincs telepítve. Az USB-eszközök megosztásához az usbip eszköz szükséges. Telepítse disztribúciója USB/IP csomagját (usbip-utils vagy linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Nincs telepítve. Az USB-eszközök megosztásához az usbipd-win szükséges.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB-eszközök továbbítása</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Helyi kontrollerek és más perifériák megosztása a streamelő gazdagéppel. A továbbítást stream közben eszközönként kell megerősíteni, és bármikor leállítható.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB-eszközök továbbításának engedélyezése</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Kikapcsolva a streamelés nem keres és nem indít USB-továbbítási szolgáltatást.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-megosztási szolgáltatás</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Telepítés / javítás</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Megosztott eszközök</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Válassza ki, mely eszközök továbbíthatók a streamelő gazdagépre. A megosztás átveszi az eszközt ezen a számítógépen.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Eszközök kezelése…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Eszközök elérhetősége</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>A macOS által kezelt eszközök (billentyűzetek, egerek, tárolók és kamerák) „A macOS használja” állapotúként jelennek meg, és rendszergazdai hozzáférés nélkül nem oszthatók meg.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Megosztás közben az eszközt az USB/IP-illesztőprogram veszi át, és ezen a számítógépen nem működik, amíg el nem engedi. Az első megosztás rendszergazdai megerősítést kér; az engedélyt néhány percig megjegyzi.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Hangbevitel</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>A mikrofon hangja nem az USB-továbbításon keresztül halad. Hanghoz használja a stream közbeni mikrofonfunkciót.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Az USB-továbbításhoz Windows szükséges.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Nem sikerült háttérképet lekérni. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>A háttér letöltése túllépte az időkorlátot</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Érvénytelen Pipw-átirányítási lánc</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Érvénytelen vagy túl nagy Pipw-kép</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>A Pipw-kép meghaladja a 20 MiB-os korlátot</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Érvénytelen Pipw-átirányítás</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>A Pipw API nem adott vissza képátirányítást</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>A Pipw-kép nem érhető el</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Ez a háttérkép nem érhető el. Próbálkozzon másik képpel.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Ennél a telepítésnél az alkalmazáson belüli frissítés nem támogatott.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Már folyamatban van egy frissítés.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>A frissítés URL-je érvénytelen.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Ehhez a kiadáshoz nem található frissítőcsomag.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>A frissítőcsomag integritási adatai érvénytelenek.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>A jelenlegi Corvantis mappa nem írható. Helyezze át a Corvantist írható helyre, futtassa megfelelő jogosultságokkal, vagy töltse le és telepítse kézzel a frissítést.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Nem sikerült ideiglenes mappát létrehozni a frissítéshez.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Nem sikerült létrehozni a frissítőcsomagot a lemezen.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Frissítés letöltése...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Nincs elég szabad lemezterület a frissítéshez. Körülbelül %1 MB szabad hely szükséges.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Nem sikerült megállapítani a frissítéshez szükséges szabad lemezterületet.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Hiba történt a frissítőcsomag lemezre írása közben.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Frissítés letöltése... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Frissítés letöltése... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Nem sikerült letölteni a frissítést: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Frissítés ellenőrzése...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Nem sikerült előkészíteni a frissítés telepítőjét.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Nem sikerült elindítani a frissítőt.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Frissítés telepítése és a Corvantis újraindítása...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>A letöltött frissítőcsomag nem ellenőrizhető.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>A letöltött frissítőcsomag nem ment át az integritás-ellenőrzésen.</translation>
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
        <translation>Kilépés: %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Gazdagép követése</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>A Duduveri gazdagép beállítását használja felülbírálás nélkül.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Művelet nélküli mód</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Művelet nélküli módot küld, és megtartja a jelenlegi kijelzőelrendezést.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktiváló mód</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktiválja a kiválasztott kijelzőt a streameléshez.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Elsődleges streamelési mód</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktiválja a kiválasztott kijelzőt, és elsődlegesnek állítja be.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Másodlagos streamelési mód</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Megtartja a jelenlegi elsődleges kijelzőt, és a kiválasztottat másodlagosként használja.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Kizárólagos kijelzős streamelési mód</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Csak a kiválasztott kijelzőt használja, a többit letiltja.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Kiválasztva</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Kapcsolódási IP kiválasztása</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Típus: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Figyelmeztetés: ez a cím lekérdezéssel még nincs ellenőrizve.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>Az „Automatikus” az alapértelmezett címválasztást használja automatikus visszaállással. Egy adott IP kiválasztása ehhez a címhez köti a kapcsolatot.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>A gazdagép nem válaszol (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Ellenőrizze, hogy be van-e kapcsolva és csatlakozik-e a hálózathoz, majd indítsa újra a streamet.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Lassú kapcsolat a számítógéppel
Csökkentse a bitrátát</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Gyenge kapcsolat a számítógéppel</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>A(z) %1 gépen futó GeForce Experience verzióját a Corvantis ezen buildje nem támogatja. A(z) %1 gépről való streameléshez frissítenie kell a Corvantist.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>A távoli asztali egérmód bekapcsolása problémákat okozhat a játékokban.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>A szoftveres dekódolás kényszerítése gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette az AV1-et. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>A gazdagép szoftvere vagy GPU-ja nem támogatja az AV1-kódolást.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a HEVC-t. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>A gazdagép nem támogatja a HEVC-kódolást.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a H.264-et. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>A gazdagép és a kliens nem támogatja ugyanazokat a videokodekeket. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>A kliens GPU-ja nem támogatja a H.264-dekódolást. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>A HDR nem támogatott a H.264 kodekkel.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>A gazdagép nem támogatja a HDR streamelést.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a HDR-t. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Ennek a számítógépnek a GPU-ja nem támogatja az AV1 Main10 dekódolást HDR streameléshez.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Ennek a számítógépnek a GPU-ja nem támogatja a HEVC Main10 dekódolást HDR streameléshez.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Ennek a számítógépnek a GPU-ja nem támogatja a 10 bites HEVC- vagy AV1-dekódolást HDR streameléshez.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>A gazdagép és a kliens nem támogatja ugyanazokat a HDR videokodekeket.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>A gazdagép nem támogatja a YUV 4:4:4 streamelést.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>A gazdagép nem támogatja a YUV 4:4:4 streamelést a kiválasztott videokodekkel.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a YUV 4:4:4-et. Ez gyenge streamelési teljesítményt okozhat.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Ennek a számítógépnek a GPU-ja nem támogatja a YUV 4:4:4 dekódolást a kiválasztott videokodekkel.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>A 4K streameléshez GeForce Experience 3.0 vagy újabb szükséges.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>A kiválasztott térhatású hangbeállítást a jelenlegi hangeszköz nem támogatja.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Nem sikerült megnyitni a hangeszközt. Ebben a munkamenetben nem lesz hang.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Egy csatlakoztatott kontrollerhez nincs gombkiosztás, ezért nem használható. A megoldásért tekintse meg a Corvantis súgóját.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>A gazdagép GPU-ja nem támogatja a 4K feletti videófelbontású streamelést.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>A 4K feletti videófelbontásokat a H.264 kodek nem támogatja.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>A kodekválasztás és a hardveres dekódolás kényszerítése nem kompatibilis. A számítógép GPU-ja nem támogatja a választott kodek dekódolását.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>A hardveres dekódolás kényszerítése nem teljesíthető, mert a számítógép GPU-ja nem támogatja a hardveres dekódolást.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Fizikai DualSense rezgés van kiválasztva, de még nem található aktív USB-s DualSense négycsatornás hangvégpont. A Corvantis a stream alatt tovább keresi.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitráta: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>A gazdagép hibát adott vissza: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>A gazdagép fájlmegosztásának ellenőrzése...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>A gazdagép fájlmegosztása nem érhető el.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>A gazdagép fájljainak előkészítése...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>A gazdagép fájlmegosztása nem érhető el. Újrapróbálkozás...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Újrapróbálkozás...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Előkészítés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>A gazdagép fájljai nem nyithatók meg.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitva</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>A gazdagép fájljai elérhetők.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>A gazdagép fájljai elérhetők, de a mappa nem nyílt meg. Ellenőrizze: %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Nem sikerült inicializálni a videódekódert. Ellenőrizze a streamelési beállításokat, és próbálja újra.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>A kapcsolat megszakadt. Újracsatlakozás... (%1 mp)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Újracsatlakozva</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>A gazdagép végzetes videókódolási hibát jelzett.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Próbálja meg kikapcsolni a HDR módot, módosítani a streamfelbontást vagy a gazdagép kijelzőjének felbontását.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Hiba történt a gazdagépen a stream indításakor.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Győződjön meg arról, hogy nincs megnyitva DRM-védett tartalom a gazdagépen. A gazdagép újraindításával is próbálkozhat.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>A hálózati kapcsolat nem teljesít jól. Csökkentse a videóbitrátát, vagy próbáljon gyorsabb kapcsolatot.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Nem érkezett videó a gazdagéptől.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ellenőrizze a tűzfal és a porttovábbítás szabályait a következő port(ok)ra: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>A kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Hibakód: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-eszköz</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Nincsenek megosztott eszközök</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 elérhető</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Már egy másik USB-eszköz továbbítása folyik.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Ez az USB-eszköz nem továbbítható.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Ennél a gazdagépnél az USB-továbbítás nem érhető el.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>A gazdagép USB-továbbítási támogatásának ellenőrzése</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Az automatikus USB-továbbítási beállításhoz frissítse a Duduverit.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Kapcsolja be az USB-továbbítást a Duduveri beállításaiban, és indítsa újra a gazdagépet.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>A gazdagépen nem érhető el az USB-továbbítás. Ellenőrizze az illesztőprogramját és a beállításait.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Nem sikerült ellenőrizni a gazdagép USB-továbbítását. Próbálja újra.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Az USB-alagút csatlakozott. Ellenőrizze az eszköz elérhetőségét a gazdagépen.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Elengedés</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>A(z) %1 már nem fut a gazdagépen.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Indítsa el újra a gazdagép alkalmazáslistájából a streamelés folytatásához.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>A gazdagép fájljainak frissítése...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Ennél a streamnél ki van kapcsolva</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>A mikrofon ennél a streamnél ki van kapcsolva. Kapcsold be a(z) „Mikrofon streamelésének engedélyezése” beállítást, majd indítsd újra a streamet.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>A mikrofont nem sikerült elindítani.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>A(z) %1 beállításfájl: %2, és felülírás előtt nem sikerült másolatot készíteni róla.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>A(z) %1 beállításfájl: %2. Az eredeti állapotáról készült másolat itt található: %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>olvashatatlan klienstanúsítványt vagy kulcsot tartalmaz</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>a gazdagéplista közepén megszakad</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>nem sikerült teljesen beolvasni</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>uuid nélkül tartalmazta a(z) „%1” gazdagépet, így egyik gazdagéphez sem rendelhető hozzá; kimaradt, párosítsa újra ezt a gazdagépet</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>egy második gazdagépet is tartalmazott, amelynek uuid-ja %1; ez kimaradt</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>a(z) „%1” gazdagép olvashatatlan tanúsítványát tartalmazta; párosítsa újra ezt a gazdagépet</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>nem sikerült értelmezni</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>a gazdagéplista sérült biztonsági mentését tartalmazta, amelyből hiányzott a(z) „%1” gazdagép tanúsítványa; a listából megtartottuk</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Streamelés</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Kijelző</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Gazdagép-beállítások</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Beviteli beállítások</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Kontroller-beállítások</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Perifériák</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Kompatibilitás és diagnosztika</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Felület</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen ökoszisztéma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 folytatása...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 indítása...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 indítása sikertelen (hibakód: %2)</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ellenőrizze a tűzfal és a porttovábbítás szabályait a következő port(ok)ra: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A számítógép internetkapcsolata blokkolja a Corvantist. Amíg ehhez a hálózathoz csatlakozik, az interneten keresztüli streamelés nem feltétlenül működik.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>A munkamenet bontásához nyomja meg: %1</translation>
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
        <translation>Az USB-továbbításhoz Windows szükséges.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Az USB-alagút konfigurációja hiányos.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Az USB-alagút már fut.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>USB-eszközök továbbítása előtt párosítsa ezt a gazdagépet.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>A gazdagép tanúsítványa elutasítva: váratlan tanúsítvány</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>A gazdagép tanúsítványa elutasítva: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>A gazdagép érvénytelen USB-alagút-választ küldött.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>A gazdagép nem tudta elindítani az USB-továbbítást.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>A gazdagép nem tudta elindítani az USB-továbbítást: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Az USB-alagút bezárult, mielőtt a kapcsolat elkészült volna.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Nem sikerült kapcsolódni a helyi USB-szolgáltatáshoz: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Megszakadt a kapcsolat a gazdagéppel: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Időtúllépés az USB-alagút kapcsolódásakor.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>Az usbipd-win nincs telepítve.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Az usbipd state sikertelen (kilépési kód: %1). usbipd-win 2.2.0+ szükséges.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Az usbipd state kimenete nem értelmezhető.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Az usbipd nem indítható el. usbipd-win 2.2.0+ szükséges.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Megosztás kérve. Eszközlista frissítése…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Megosztás leállítása kérve. Eszközlista frissítése…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>A jogosultság-emelést megszakították, vagy sikertelen volt.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB-eszközök megosztása</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Az eszköz megváltozott – engedje el, és ossza meg újra</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>A macOS használja</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nem támogatott</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Használatban</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Megosztva</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nincs megosztva</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Stream közben nyissa meg az USB-eszközök pontot az átfedő menüben, és válassza ki ezt az eszközt a továbbítás aktiválásához.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Ha a megosztás sikerül, nyissa meg az USB-eszközök pontot az átfedő menüben, és válassza ki ezt az eszközt a továbbítás aktiválásához.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>A megosztott eszközt a továbbítási szolgáltatás veszi át, és ezen a számítógépen elérhetetlenné válik.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Ha stream közben vissza szeretne kapni egy eszközt, engedje el az átfedő menü USB-eszközök menüjében, vagy fejezze be a streamet. A megosztást a Corvantis megjegyzi, és nem kér rendszergazdai megerősítést.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>A helyi visszaállításhoz állítsa le a megosztást. A megosztás átveszi az eszközt, és rendszergazdai megerősítést kér; az engedélyt néhány percig megjegyzi.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>A visszaállításhoz állítsa le a megosztást. A megosztás eszközönként egyszer kér rendszergazdai megerősítést.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Nem található USB-eszköz.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-eszköz</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Megosztás leállítása</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Az usbipd szolgáltatás nem fut. Indítsa el a szolgáltatást, és próbálja újra.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Az USB-továbbítási illesztőprogram nem fut. Indítsa el a VBoxUSBMon szolgáltatást rendszergazdaként, vagy indítsa újra a Windowst.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>A helyi USB-szolgáltatás és -illesztőprogram nem ellenőrizhető. Ellenőrizze az usbipd-win telepítését.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Csatlakozzon közösségi csevegőcsoportunkhoz</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Számítógép hozzáadása kézzel</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Frissítés érhető el a Corvantishoz: %1 verzió</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Frissítés előkészítése...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Kapcsolódási IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Kijelzőbeállítások</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Előző méret</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>A Corvantis ezen verziója nincs optimalizálva a számítógépére. A legjobb streamelési teljesítményért töltse le a Corvantis &apos;%1&apos; verzióját.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>A Corvantis nem talált működő hardveresen gyorsított videódekódert. Ebben a konfigurációban a streamelési teljesítmény jelentősen romolhat.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>A probléma megoldásával kapcsolatos további információkért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>A hardveres gyorsítás nem működik XWaylanden. Az XWaylanden való folytatás gyenge streamelési teljesítményt okozhat. Próbálja QT_QPA_PLATFORM=wayland beállítással futtatni, vagy váltson X11-re.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>További információkért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>A Corvantis gombkiosztás nélküli kontrollereket észlelt:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>A kontrollerek gombkiosztásával kapcsolatos információkért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Biztosan kilép?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Adja meg a gazdagép IP-címét:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Nincs saját gazdagépe?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>A(z) %1 streamelésre kész felhős gazdagépeket ad bérbe.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
</context>
</TS>
