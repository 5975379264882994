<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Det gick inte att söka efter uppdateringar.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Uppdatering tillgänglig: version %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Du använder den senaste versionen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfens gemenskap för öppen källkod</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen har samlat en stor användargemenskap och fört en fördjupad dialog med många av användarna. Med hjälp av denna breda återkoppling från verkligheten har gemenskapen byggt upp en systematisk förståelse av nätverk och strömning, och en komplett lösning för video, ljud, pekstyrning, handkontroller, nätverk och användning på flera enheter som ständigt förbättras. Ekosystemet omfattar stationära datorer, handhållna Android- och Windows-enheter, tv-apparater och digitalboxar, projektorer, VR-enheter och mycket mer, och strävar efter en elegantare och kompromisslös strömningsupplevelse för spel, media, skapande och fjärrsamarbete.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Kontrollera nu</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanal</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Chattgrupp</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Rapportera problem</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Juridisk information</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Tredjepartsinformation</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Den här produkten använder usbipkit (%1), licensierat under LGPLv3.</translation>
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
        <translation>Tolvane Duduveri är Harrowfen-ekosystemets centrala strömningsserver och installeras på den styrda enheten. Den kopplar ihop Harrowfen-klienter med ett brett utbud av enheter och ger kraftfullare strömning för spel, skapande, media, fjärrstyrning med mera.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Besök nu</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Bild och strömning</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Egenutvecklad infångningsteknik</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Förbättrad WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Förbättrad AMD-kodning</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Skivad kodning</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Läge för låg latens</translation>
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
        <translation>Inmatning och interaktion</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Inbyggd pekstyrning</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Inbyggt pennstöd</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Precisionsstyrplatta</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuell mus</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense-handkontroll</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-haptik</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermeny</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Ljud och samarbete</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Uppslukande ljud</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Ljudhaptik</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Fjärrmikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Urklippssynkronisering</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Mappdelning</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienter</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Klientprogrammen fungerar som styrenhet för strömningsservern.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Vänlänkar</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>En Android-klient förbättrad av gemenskapen, med ett alternativt grepp om mobil inmatning, stöd för handkontroller och gränssnittsfunktioner.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Den första Corvantis-klienten byggd för HarmonyOS NEXT – en pionjär för Corvantis på HarmonyOS och kompatibel med Harrowfen-ekosystemet.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Ett virtuellt nätverksverktyg som ansluter Corvantis-klienter till Duduveri-servrar via det publika internet när de inte finns på samma LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Ingen extern webbläsare är tillgänglig.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Lokalt nätverk</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Fjärrnätverk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-nätverk</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Annat nätverk</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automatiskt (standard)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatiskt val med reserv</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Direktstart</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Dold</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Återuppta spel</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Starta spel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avsluta spel</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direktstart</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Starta den här appen direkt när värden väljs, utan att gå via apprutnätet.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Dölj spel</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Dölj det här spelet i apprutnätet. Om du vill komma åt dolda spel högerklickar du på värden och väljer %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Återuppta spel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avsluta spel</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Inga appar</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Den här datorn verkar inte ha några program, eller så är vissa program dolda</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Välj IP-adress för att ansluta till den här datorn:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vill du verkligen avsluta %1? Osparade framsteg går förlorade.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Skärminställningar</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Välj skärm:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-skärm</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Skärmkombinationsläge:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotografi</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrund</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Välj en bakgrundsstil</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Välj stil för de slumpmässiga bakgrunder som visas i datorlistan. Du kan ändra detta när som helst under Programinställningar.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Bestäm senare</translation>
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
        <translation>För höga värden för din dator eller nätverksanslutning kan orsaka fördröjning, hack eller fel.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Upplösning och FPS</translation>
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
        <translation>Ursprunglig</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Ursprunglig (utan kameraurtag)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Anpassade upplösningar stöds inte officiellt av GeForce Experience, så den ställer inte in värdskärmens upplösning. Du måste ställa in den manuellt i spelet.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Upplösningar som inte stöds av klienten eller värddatorn kan orsaka strömningsfel.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Ange en anpassad upplösning:</translation>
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
        <translation>Anpassad (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Ange en anpassad bildfrekvens:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Nätverk och stabilitet</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Inställningarna gäller från nästa ström. Justering av bithastighet och skydd mot paketförlust kan användas oberoende av varandra.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Justera bithastigheten automatiskt (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Låter en kompatibel Duduveri-värd sänka videons bithastighet när nätverket är överbelastat, upp till gränsen nedan.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Gräns för videobithastighet</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videobithastighet</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Den högsta videobithastighet ABR kan välja. FEC tar extra bandbredd.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Sänk bithastigheten på långsammare anslutningar. Höj bithastigheten för bättre bildkvalitet.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Den rekommenderade bithastigheten följer upplösning och bildfrekvens. Om du anger ett värde låses det.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Det valda värdet behålls när upplösningen eller bildfrekvensen ändras.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Använd rekommenderad bithastighet (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Skydd mot paketförlust (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Använd värdens FEC-inställningar. Kräver en kompatibel värd, annars används dess standardbeteende.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Be en kompatibel värd att välja redundans utifrån nätverkets återkoppling. Annars används dess standardbeteende.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Din fasta procentsats går före värdens FEC-inställningar. 0 % stänger av FEC; högre värden tar mer bandbredd i förhållande till videodata. Kräver en kompatibel värd.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Värdens standard</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Fast FEC-procentsats</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Förbättringar</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI-förbättring av video (stöds inte av grafikprocessorn)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI-förbättring av video (experimentell)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI-förbättring av video</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Förbättra videokvaliteten med grafikprocessorns AI-förbättringsfunktioner.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Funktionen skalar upp, minskar komprimeringsartefakter och gör strömmat innehåll skarpare.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Obs!</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Om det finns, se till att lämpliga inställningar (t.ex. RTX Video enhancement) är aktiverade i grafikdrivrutinens konfiguration.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-rendering har olika problem beroende på grafikprocessor. Vi arbetar på det, men rekommenderar tills vidare att du använder icke-HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Observera att funktionen kan tömma batteriet avsevärt på bärbara datorer som går på batteri.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Skalning av strömupplösning</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Renderar strömmen under den valda upplösningen och skalar upp den på klienten.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Fjärrinställningar</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Används i stället för värdena ovan vid strömning över internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Fjärrupplösning</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Fjärrbildfrekvens</translation>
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
        <translation>Identiteten för %1 har ändrats sedan den parkopplades: den har installerats om, eller så svarar en annan dator på dess adress. Om du parkopplar igen litar du på den nya identiteten.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Datorn %1 har inte parkopplats. Öppna Corvantis och parkoppla innan du hämtar spellistan.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Ansluter till datorn...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parkopplar... Ange &apos;%1&apos; på %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Parkopplingen är klar</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 är redan parkopplad</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Det gick inte att ansluta till %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Datorn %1 har inte parkopplats. Öppna Corvantis och parkoppla innan du strömmar.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Det gick inte att ansluta till %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Det gick inte att avsluta appen. Orsak: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Ansluter till datorn...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Avslutar appen...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Datorn %1 har inte parkopplats. Öppna Corvantis och parkoppla innan du strömmar.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Det gick inte att ansluta till %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Det gick inte att avsluta appen. Orsak: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Programmet %1 hittades inte</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Ansluter till datorn...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Läser in applistan...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vill du verkligen avsluta %1? Osparade framsteg går förlorade.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Meddelande om öppen källkod och kompatibilitet</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Vi vet att öppen källkod inte är lätt. Varje funktion, varje test, varje svar och varje underhållsuppdatering kostar riktiga människor tid och möda. Harrowfen följer GPLv3 så att alla användare kan få källkoden, förstå programvaran, ändra den fritt och föra dessa friheter vidare.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Frihet och ansvar</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Behåll de ursprungliga upphovsrätts- och licensmeddelandena.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Ange tydligt vad du har ändrat.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>När du distribuerar ändrade eller binära versioner ska du tillhandahålla motsvarande källkod enligt GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Lägg inte till villkor som begränsar andras användning, studier, ändringar eller vidaredistribution.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Vi ställer oss inte bakom överträdelser</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>För programvara som bevisligen bryter mot GPL och vars distributörer vägrar rätta överträdelsen kommer Harrowfen inte att erbjuda särskilt kompatibilitetsarbete, rekommendationer, marknadsföring eller paketering.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Det handlar inte om att skapa konflikter. Det skyddar bidragsgivarnas arbete och varje användares rätt att få, granska och ändra källkoden.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Om ett projekts tillstånd, källkodens tillgänglighet eller licensstatus ännu inte kan verifieras förblir gemenskapen försiktig och välkomnar förtydliganden från utvecklarna. Vi stämplar inte ett projekt som intrång utan bevis.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Gemenskapsöverenskommelse</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>I Harrowfens gemenskapsforum är det förbjudet att använda den här programvaran för olaglig verksamhet, fusk i spel, utveckling eller spridning av fusk, eller beteende som kränker andras rättigheter, och sådant får inget stöd från gemenskapen.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respektera licenser för öppen källkod och de ursprungliga upphovspersonernas upphovsrätt.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Marknadsför inte programvara med bekräftade, olösta licensöverträdelser i gemenskapen.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>När du delar programvara, ange om möjligt projektets källa och licensinformation.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Använd, förbättra och bidra till verkligt fria alternativ med öppen källkod.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Om ett programs licensstatus är oklar, fråga gemenskapen innan du marknadsför det.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Ett sista ord</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Fri programvara upprätthåller inte sig själv. Den lever vidare tack vare varje utvecklares uthållighet och varje användares val att respektera och skydda den. Tack för att du hjälper till att hålla gemenskapen för öppen källkod fri, transparent och välkomnande, och för att du respekterar dem som bygger den.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Förvaltarna av Harrowfens gemenskap för öppen källkod</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; är inte en värdadress.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parkopplingen misslyckades. Försök igen.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Värden är inte längre känd.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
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
        <translation>Parkopplad</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Inte parkopplad</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Inte rapporterat</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Namn: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiv adress: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Parkopplingsnamn: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokal adress: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Fjärradress: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adress: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Manuell adress: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adress: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Parkopplingsstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID för spel som körs: %1</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Helskärm ger oftast bäst prestanda, men kantlöst fönster kan fungera bättre med funktioner som macOS Spaces, Alt+Tab, skärmdumpsverktyg, överlägg på skärmen osv.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Kantlöst fönster</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Rekommenderas)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Sträck ut bilden</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignorerar både klientens och värddatorns bildförhållande, vilket krävs för att visa Half-SBS-3D-signaler (sida vid sida) på AR/XR-enheter som bara stöder Full-SBS (oftast 1920x1080 per öga, alltså en total upplösning på 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Utan V-Sync kan renderingslatensen bli kortare än en bildruta, men synlig tearing kan uppstå</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Jämn bildtakt</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Jämn bildtakt minskar mikrohack genom att fördröja bildrutor som kommer för tidigt</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Aktivera V-Sync för att använda jämn bildtakt.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Aktivera HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Strömmen får HDR-stöd, men vissa spel kan kräva en HDR-skärm på värddatorn för att HDR-läget ska kunna aktiveras.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-strömning stöds inte på den här datorn.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR-format</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) är standardformatet för HDR. HLG ger bättre kompatibilitet med SDR-skärmar när HDR inte är aktivt på värden.</translation>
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
        <translation>Corvantis Rq för HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfens plattformsoberoende skrivbordsklient för Windows, Linux, macOS och Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfens Android-klient för telefoner, surfplattor, tv-apparater, bilstereoenheter och Meta Quest-enheter</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfens inbyggda HarmonyOS NEXT-klient för telefoner, surfplattor och 2-i-1-enheter</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Pekanpassad och handkontrollsvänlig Quillmere-klient för iPhone och iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfens inbyggda macOS-klient med förbättrad HDR, ljud, urklipp och inmatning</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android-telefon</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android-surfplatta</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / tv-box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android-bilstereo</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS-telefon</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS-surfplatta</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-i-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Avancerad HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Smart bithastighet</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Skrivbordssamarbete</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense-haptik</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Exakt bildsynkronisering</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Ljudhaptik</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermeny</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Inbyggd pekstyrning</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Inbyggt pennstöd</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Fjärrmikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Gyrosikte</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Pekanpassat gränssnitt</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Handkontrollsvänlig</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgetar i strömmen</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Bildförbättring</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Uppslukande ljud</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Urklippssynkronisering</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Inmatning med låg latens</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Besök nu</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Plattformar som stöds</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Utvalda funktioner</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Officiella länkar</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Om Harrowfens gemenskap för öppen källkod</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Byggt kring</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>för att kombinera strömning med låg latens, exakt synkronisering och heltäckande HDR-återgivning.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Förenar</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>i en enda inmatningsväg för spel, skapande och fjärrstyrning.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Samlar</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>för att utvidga strömning från underhållning till skapande och samarbete.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Värdfilerna är klara i Utforskaren.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Värdfilerna är inte monterade för den här sessionen.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Det gick inte att öppna värdfilerna i Utforskaren.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Filmappningsfunktionen är inte tillgänglig</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Ogiltigt VFS-objekt-ID för filmappning: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Värdfilerna är klara.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Värdfilerna är klara. Vissa stora eller djupt nästlade objekt hoppades över.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Värdfilerna är klara i Utforskaren. Vissa stora eller djupt nästlade objekt hoppades över.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Värdfilerna är inte tillgängliga.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Det gick inte att uppdatera den lokala kopian av värdfilerna.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Det gick inte att skapa den lokala kopian av värdfilerna.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Värdfilerna kunde inte kopieras.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Det gick inte att skriva den lokala filen: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis inbyggda filbläddrare för värdfiler är inte tillgänglig än.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Värdfilerna kan inte monteras utan en aktiv session med värden.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Värdfilerna kan inte monteras eftersom fjärrfilträdet inte är tillgängligt.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Det finns ingen tillgänglig monteringstjänst för värdfiler.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Klienten för filmappningsprotokollet är inte tillgänglig</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Den delade mappen hittades inte</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Fjärrobjektet hittades inte</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Det går inte att öppna en mapp för läsning</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Läshandtaget är inte öppet</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Det går inte att läsa en mapp</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Mappen med värdfilerna kunde inte öppnas.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Funktionssvaret var inte giltig JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Värdadress, HTTPS-port, certifikat eller UUID saknas</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Tidsgränsen nåddes vid hämtning av filmappningsfunktionen</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Svaret från filmappningsfunktionen är för stort</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Värdcertifikatet för filmappning stämmer inte</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Omdirigeringar av filmappningsfunktionen är inte tillåtna</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Funktionsbegäran misslyckades med HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>WebSocket-uppgraderingen för filmappning avvisades: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>WebSocket-accepthuvudet för filmappning är ogiltigt</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>WebSocket-uppgraderingssvaret för filmappning är för stort</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Tidsgränsen nåddes i väntan på WebSocket-uppgradering för filmappning</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Filmappningsfunktionen är inte tillgänglig: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Sessions-URL:en för filmappning är ogiltig</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Tidsgränsen nåddes när TLS-anslutningen för filmappning öppnades</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Det gick inte att skriva WebSocket-uppgraderingsbegäran för filmappning</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>WebSocket-sessionen för filmappning är inte ansluten</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Det gick inte att skriva WebSocket-meddelandet för filmappning</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Ett RPC-anrop för filmappning pågår redan</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Svars-ID:t för filmappnings-RPC matchar inte begäran</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Oväntat RPC-svar för filmappning: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC-anropet för filmappning returnerade ett fel</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>WebSocket-ramflaggor som inte stöds</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Maskerad WebSocket-ram togs emot från värden</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Oväntad WebSocket-opkod %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Ogiltig längd på WebSocket-ram</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket-ramen är för stor</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Ogiltig WebSocket-kontrollram</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket stängdes av värden</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket-meddelandet är för stort</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Oväntad WebSocket-textram</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Oväntad WebSocket-fortsättningsram</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket-texten var inte giltig UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Tidsgränsen nåddes i väntan på en WebSocket-ram</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Det gick inte att skicka WebSocket-pong</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket-svaret var inte giltig JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Oväntat svar från filmappningstestet: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Inga värdmappar är delade. Högerklicka på en mapp på värddatorn och dela den med Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Fildelning från värden är aktiverad men inte klar än.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Fildelning från värden väntar på en sessionstoken. Försök igen om en liten stund.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Inte delad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Det gick inte att kontrollera fildelningen från värden: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Värdfilerna är klara. Delade mappar är skrivskyddade i den här sessionen.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Värdfilerna kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Det gick inte att ansluta värdfilerna: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Det gick inte att lista roten för värdfilerna: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Värdfilerna kunde inte förberedas.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Värdfilerna är klara.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Den här värden erbjuder inte fildelning.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Skärmtangentbord</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Blanksteg</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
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
        <translation>HDR-ljusstyrkeprofil</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Styr de skärmmetadata som används av Tolvane Duduveris virtuella skärm.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktivt</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Aktivera HDR för att använda</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Använd värdens standardvärden</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Identifiera klientskärmen automatiskt</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Ställ in ljusstyrkan manuellt</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Inga ljusstyrkevärden skickas. Tolvane Duduveri använder sina konfigurerade standardvärden.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR-skärmen identifieras när strömningen startar. Automatisk identifiering är för närvarande tillgänglig i Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Använd kalibrerade värden när skärmidentifieringen inte är tillgänglig eller rapporterar felaktiga metadata.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Toppljusstyrka</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minsta ljusstyrka</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Helbildsljusstyrka</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR-luminansomfång</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Perceptuell PQ-skala · dra markörerna för att justera. Positionerna visar HDR-signalnivåer, inte skärmens faktiska ljusstyrka.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR-vitt</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ-gräns</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Helbild</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Ange värdena i denna ordning: minsta ≤ helbild ≤ toppljusstyrka.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR stöds inte</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Visa alla appar</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Datorstatus: %1</translation>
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
        <translation>Välj anslutnings-IP</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Väck datorn</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testa nätverket</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Byt namn på datorn</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Ta bort datorn</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Visa detaljer</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Endast lokala bildfiler kan användas som bakgrund</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Den valda bildfilen är inte tillgänglig</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Bildformatet stöds inte</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Det gick inte att avkoda den valda bilden</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Ogiltig URL för bakgrundsbild</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Bakgrundsbilden är större än 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Bakgrundsservern returnerade ett tomt svar</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Det gick inte att läsa in bakgrundsbilden. Prova en annan bild.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Det gick inte att avkoda bakgrundsbilden</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Bakgrundsbilden är inte längre tillgänglig. Uppdatera den och försök igen.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Det gick inte att skapa exportmappen för bakgrunder</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Det gick inte att skriva filen</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatiskt (rekommenderas)</translation>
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
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Ljudkonfiguration</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 surroundljud</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 surroundljud</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 surroundljud</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Stäng av ljudet i värddatorns högtalare under strömning</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Du måste starta om pågående spel för att inställningen ska gälla</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Stäng av strömljudet när Corvantis inte är det aktiva fönstret</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Stänger av Corvantis ljud när du lämnar strömmen med Alt+Tab eller klickar i ett annat fönster.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Aktivera mikrofonströmning (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Skärmkombinationsläge</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane skärmstyrning</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Värdinställningar</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimera spelinställningar för strömning</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Avsluta appen på värddatorn när strömmen avslutas</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Detta stänger appen eller spelet du strömmar när du avslutar strömmen. Osparade framsteg går förlorade!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Välj en bakgrundsbild</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Bildfiler (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Programinställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Fönsterläge</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Välj hur Corvantis öppnas när programmet startar.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximerat</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Kom ihåg fönstrets position och storlek</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Återställ fönstrets tidigare position och storlek nästa gång Corvantis startar.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Bakgrundsbild</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Välj bakgrunden som visas i datorlistan och på delade programsidor.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Bakgrundskälla</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Välj fotografi, anime, ett anpassat API, en lokal bild eller ingen bakgrund.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotografi (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Anpassat API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Lokal bild</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrund</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Bakgrundstoningens opacitet</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Justera opaciteten för den mörka toningen över bakgrundsbilder. 0 % lämnar bilden klar; 100 % gör den helt mörk.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API för bakgrundsbild</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Ange ett bild-API eller en direkt bild-URL. Om fältet lämnas tomt återställs Fotografi.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Lokal bakgrundsbild</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Välj en JPG-, PNG-, WebP- eller BMP-bild. Du kan också dra en bild till datorlistan för att byta bakgrund.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Återställ standardbakgrund</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Rensa det anpassade API:et och den lokala bilden och återgå till Fotografi.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Aviseringar och integrationer</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Visa varningar om anslutningskvalitet</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Visa konfigurationsvarningar</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integration med Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Uppdaterar din Discord-status med namnet på spelet du strömmar.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Håll skärmen vaken under strömning</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Förhindrar att skärmsläckaren startar eller att skärmen går i viloläge under strömning.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Sök efter nya versioner av Corvantis när appen startar.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimera musen för fjärrskrivbord i stället för spel</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Ger sömlös muskontroll utan att fånga klientens muspekare. Idealiskt för fjärrskrivbord, men fungerar inte i de flesta spel.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Du kan växla detta under strömning med Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>OBS! På grund av en bugg i GeForce Experience kanske alternativet inte fungerar korrekt om värddatorn har flera skärmar.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Visa lokal pekare</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Gör klientens muspekare synlig i strömmen.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Du kan växla detta under strömning med Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Byt vänster och höger musknapp</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Byt Alt- och Win-tangenterna</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Omvänd rullningsriktning för musen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Fånga systemets kortkommandon</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Gör att systemomfattande kortkommandon som Alt+Tab, som normalt hanteras av klientens operativsystem, fångas under strömning.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>OBS! Vissa kortkommandon, som Ctrl+Alt+Del i Windows, kan inte fångas av något program, inte heller Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Fångstläge</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Välj när systemets kortkommandon fångas.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>i helskärm</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alltid</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Pekinmatning</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Använd pekskärmen som virtuell styrplatta</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>När markerat fungerar pekskärmen som en styrplatta. När avmarkerat styr pekskärmen muspekaren direkt.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Använd precisionsstyrplatta när det finns</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Skickar inbyggda multipekkontakter från styrplattan till kompatibla Duduveri-värdar. Enheter och värdar som saknar stöd använder pekarinmatning i stället. Ändringar gäller från nästa ström.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense-haptik</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Skickar originalets PCM till kanal 3 och 4 på en USB-ansluten DualSense. Slutpunkten kontrolleras före anslutning. Ändringar gäller från nästa ström.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Tar emot en kompakt, analyserad haptiksignal och återger den via den anslutna handkontrollens vibrationsmotorer. Ändringar gäller från nästa ström.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fysisk DualSense (inbyggd HD-haptik)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simulerad DualSense (analyserad vibration)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Handkontrollsinställningar</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Byt A/B- och X/Y-knapparna på handkontrollen</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Ger handkontroller en knapplayout i Nintendo-stil</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Dödzon för styrspak</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignorerar spakutslag under denna procentsats, t.ex. för att kompensera för en spak som driver. 0 % skickar spakens inmatning oförändrad.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Tvinga handkontroll 1 att alltid vara ansluten</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Tvingar en handkontroll att alltid vara ansluten till värden, även om inga handkontroller faktiskt är anslutna till den här datorn.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Aktivera bara detta när du strömmar ett spel som inte stöder handkontroller som ansluts efter start.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Aktivera musstyrning med handkontroller genom att hålla in knappen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>När detta är av öppnar du i stället överläggsmenyn i strömmen genom att hålla in %1.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Hantera handkontrollsinmatning när Corvantis är i bakgrunden</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Låter Corvantis fånga inmatning från handkontroller även när det inte är fönstret i fokus</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Avslutskombination för handkontroll</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Välj vilken knappkombination som avslutar strömningen. Använd alternativen om standarden inte fungerar på din enhet.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Videokedja</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videoavkodare</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Tvinga programvaruavkodning</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Tvinga maskinvaruavkodning</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderare</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Aktivera YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bra för att strömma skrivbordet och texttunga spel, men rekommenderas inte för snabba spel.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Hitta datorer i det lokala nätverket automatiskt (rekommenderas)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Upptäck blockerade anslutningar automatiskt (rekommenderas)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Visa prestandastatistik under strömning</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Visa strömmens prestanda i realtid under strömning.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Du kan växla den när som helst under strömning med %1 eller %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Prestandaöverlägget stöds inte på Steam Link eller Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Överläggsmenyns position</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Med en handkontroll ansluten kan du också öppna menyn genom att hålla in %1 så länge detta inte är Inaktiverad (kräver att Handkontrollsmus är av).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Högerkant</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Vänsterkant</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Flytande knapp (standard)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Ljudinspelningsenhet saknas. Att installera om GeForce Experience bör lösa felet.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Inget tangentbord? Tryck på %1 för att öppna skärmtangentbordet.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Överläggsmeny</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Snabbåtgärder</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menyposition</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Värdfiler</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-enheter</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktivera enhet</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Växla helskärm</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Handkontrollsmus</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Avsluta Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Prestandastatistik</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Musläge</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Visa/dölj pekare</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Släpp musen</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Klistra in urklipp</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Lås pekaren till område</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Högerkant</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Vänsterkant</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Flytande knapp</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Inga enheter hittades</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Ansluter – välj för att avbryta</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Ansluten – välj för att släppa</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Släpper</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Välj för att aktivera</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Klientidentiteten kunde inte sparas i %1; parkopplar inte</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Värdlistan kunde inte sparas i %1: filen kan inte skrivas; parkopplar inte</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Parkopplad med %1, men värdlistan kunde inte sparas i %2; klienten kommer inte att känna till parkopplingen</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Datorer</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Det gick inte att ansluta till den angivna datorn.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Den här datorns internetanslutning blockerar Corvantis. Strömning över internet kanske inte fungerar medan du är ansluten till det här nätverket.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klicka på knappen Hjälp för möjliga lösningar.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Det gick inte att öppna applistan för %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Inga IP-adresser för anslutning är tillgängliga för %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Välj IP-adress för att ansluta till %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Versionen av GeForce Experience på %1 stöds inte av den här versionen av Corvantis. Du måste uppdatera Corvantis för att strömma från %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Inga datorer</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Automatisk datoridentifiering är avstängd. Lägg till din dator manuellt.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Söker efter kompatibla värdar i ditt lokala nätverk...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Automatisk datoridentifiering är inte tillgänglig här. Lägg till din dator med dess adress via knappen Lägg till dator (+) uppe till höger.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Ange %1 på värddatorn. Den här dialogrutan stängs när parkopplingen är klar.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Om värddatorn kör Duduveri, gå till Duduveris webbgränssnitt för att ange PIN-koden.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Nätverkstestet kunde inte utföras eftersom ingen av Corvantis testservrar för anslutning gick att nå från den här datorn. Kontrollera internetanslutningen eller försök igen senare.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Det här nätverket verkar inte blockera Corvantis. Om du fortfarande har problem att ansluta, kontrollera datorns brandväggsinställningar.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Om du försöker strömma över internet, installera Corvantis Internet Hosting Tool på speldatorn och kör det medföljande Internet Streaming Tester för att kontrollera speldatorns internetanslutning.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Datorns nuvarande nätverksanslutning verkar blockera Corvantis. Strömning över internet kanske inte fungerar medan du är ansluten till det här nätverket.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Följande nätverksportar blockerades:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis testar nätverksanslutningen för att avgöra om några nödvändiga portar är blockerade.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Det kan ta några sekunder…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Ange det nya namnet på den här datorn:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Det gick inte att byta anslutnings-IP för %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografi har återställts.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Den lokala bakgrunden kunde inte läsas in. Fotografi har återställts.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Släpp en lokal bild i taget.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Släpp för att ange bakgrundsbild</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Spara bakgrundsbild</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Uppdatera bakgrundsbild</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Vänta minst 10 sekunder mellan uppdateringarna.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Välj var du vill spara</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Bildfiler (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw-bilder (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Bilden sparades i: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Det gick inte att spara: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Resultat av sparandet</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 kunde inte läggas till: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>dess svar kunde inte tolkas som en värd</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>den skickade inget unikt ID, så den kan inte skiljas från andra värdar</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-koden från datorn stämde inte. Försök igen.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Du kan inte parkoppla medan en tidigare session fortfarande körs på värddatorn. Avsluta spel som körs eller starta om värddatorn och försök sedan parkoppla igen.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parkopplingen misslyckades. Försök igen.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Ett annat parkopplingsförsök pågår redan.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience returnerade fel: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Spelet som körs startades inte av den här datorn. Du måste avsluta spelet manuellt på värddatorn eller använda enheten som startade spelet.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Ingen extern webbläsare är tillgänglig.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Kontrollerar miljön…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Kärnmodulen USB/IP är inte inläst. Corvantis läser in den automatiskt när du delar en enhet.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB-drivrutinen körs inte. Starta VBoxUSBMon som administratör eller starta om Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Den medföljande USB-delningstjänsten kunde inte verifieras. Installera om Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB-delningsmiljön kunde inte verifieras. Kontrollera usbip-installationen.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB-tjänsten och drivrutinen kunde inte verifieras. Kontrollera usbipd-win-installationen.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Redo</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Tjänsten körs</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Installerad (v%1). Daemonen usbipd körs inte; Corvantis startar den när du delar en enhet.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Installerad (v%1). Tjänsten usbipd körs inte.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Den medföljande USB-delningstjänsten saknas. Installera om Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Inte installerad. Verktyget usbip krävs för att dela USB-enheter. Installera distributionens USB/IP-paket (usbip-utils eller linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Inte installerad. usbipd-win krävs för att dela USB-enheter.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Vidarebefordran av USB-enheter</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Dela lokala handkontroller och annan kringutrustning med strömningsvärden. Vidarebefordran bekräftas per enhet under en ström och kan stoppas när som helst.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Aktivera vidarebefordran av USB-enheter</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>När detta är av söker eller startar strömningen ingen tjänst för USB-vidarebefordran.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-delningstjänst</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installera/reparera</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Delade enheter</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Välj vilka enheter som kan vidarebefordras till strömningsvärden. Delning tar över enheten på den här datorn.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Hantera enheter…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Enheternas tillgänglighet</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Enheter som hanteras av macOS självt – tangentbord, möss, lagring och kameror – visas som &quot;Används av macOS&quot; och kan inte delas utan administratörsåtkomst.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Medan en enhet delas tas den över av USB/IP-drivrutinen och slutar fungera på den här datorn tills du släpper den. Den första delningen kräver administratörsbekräftelse; behörigheten sparas i några minuter.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Röstinmatning</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofonljud går inte via USB-vidarebefordran. Använd strömmens mikrofonfunktion för röst.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB-vidarebefordran kräver Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Det gick inte att hämta en bakgrundsbild. Försök igen senare.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Tidsgränsen nåddes vid nedladdning av bakgrunden</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Ogiltig omdirigeringskedja från Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Ogiltig eller för stor Pipw-bild</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw-bilden överskrider gränsen på 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Ogiltig omdirigering från Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw-API:et returnerade ingen bildomdirigering</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw-bilden är inte tillgänglig</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Den här bakgrundsbilden är inte tillgänglig. Prova en annan bild.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Uppdatering i appen stöds inte för den här installationen.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>En uppdatering pågår redan.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Uppdaterings-URL:en är ogiltig.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Uppdateringspaketet hittades inte för den här versionen.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Uppdateringspaketet har ogiltig integritetsinformation.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Den aktuella Corvantis-mappen är inte skrivbar. Flytta Corvantis till en skrivbar plats, kör programmet med tillräcklig behörighet eller ladda ned och installera uppdateringen manuellt.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Det gick inte att skapa en tillfällig mapp för uppdateringen.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Det gick inte att skapa uppdateringspaketet på disken.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Laddar ned uppdatering...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Inte tillräckligt med ledigt diskutrymme för uppdateringen. Cirka %1 MB ledigt utrymme krävs.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Det gick inte att avgöra hur mycket ledigt diskutrymme som finns för uppdateringen.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Det gick inte att skriva uppdateringspaketet till disken.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Laddar ned uppdatering... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Laddar ned uppdatering... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Det gick inte att ladda ned uppdateringen: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Verifierar uppdatering...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Det gick inte att förbereda uppdateringsinstallationen.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Det gick inte att starta uppdateraren.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Installerar uppdateringen och startar om Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Det gick inte att verifiera det nedladdade uppdateringspaketet.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Det nedladdade uppdateringspaketet klarade inte integritetskontrollen.</translation>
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
        <translation>Avslutar %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Följ värden</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Använd Duduveri-värdens inställning utan att åsidosätta den.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Ingen åtgärd</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Skicka läget Ingen åtgärd och behåll den nuvarande skärmlayouten.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktiveringsläge</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktivera den valda skärmen för strömning.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Primärt strömningsläge</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktivera den valda skärmen och gör den till primär.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Sekundärt strömningsläge</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Behåll den nuvarande primära skärmen och använd den valda skärmen som sekundär.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Exklusivt strömningsläge</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Använd bara den valda skärmen och inaktivera övriga skärmar.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vald</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Välj anslutnings-IP</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Varning: Den här adressen har ännu inte verifierats genom avsökning.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Automatiskt&quot; använder standardvalet av adress med automatisk reserv. Om du väljer en specifik IP-adress låses anslutningen till den adressen.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Värden slutade svara (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Kontrollera att den är påslagen och ansluten till nätverket och starta sedan strömmen igen.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Långsam anslutning till datorn
Sänk bithastigheten</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Dålig anslutning till datorn</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Versionen av GeForce Experience på %1 stöds inte av den här versionen av Corvantis. Du måste uppdatera Corvantis för att strömma från %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Ditt val att aktivera musläget för fjärrskrivbord kan orsaka problem i spel.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Ditt val att tvinga programvaruavkodning kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du tvingat AV1 utan stöd i grafikprocessorn. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Värdens programvara eller grafikprocessor stöder inte AV1-kodning.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du tvingat HEVC utan stöd i grafikprocessorn. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Värddatorn stöder inte HEVC-kodning.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du tvingat H.264 utan stöd i grafikprocessorn. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Värddatorn och klientdatorn stöder inte samma videokodekar. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Klientens grafikprocessor stöder inte H.264-avkodning. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR stöds inte med H.264-kodeken.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Värddatorn stöder inte HDR-strömning.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du tvingat HDR utan stöd i grafikprocessorn. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Den här datorns grafikprocessor stöder inte AV1 Main10-avkodning för HDR-strömning.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Den här datorns grafikprocessor stöder inte HEVC Main10-avkodning för HDR-strömning.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Den här datorns grafikprocessor stöder inte 10-bitars HEVC- eller AV1-avkodning för HDR-strömning.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Värddatorn och klientdatorn stöder inte samma HDR-videokodekar.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Värddatorn stöder inte YUV 4:4:4-strömning.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Värddatorn stöder inte YUV 4:4:4-strömning för den valda videokodeken.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du tvingat YUV 4:4:4 utan stöd i grafikprocessorn. Detta kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Den här datorns grafikprocessor stöder inte YUV 4:4:4-avkodning för den valda videokodeken.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 eller senare krävs för 4K-strömning.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Den valda surroundinställningen stöds inte av den aktuella ljudenheten.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Det gick inte att öppna ljudenheten. Ljud är inte tillgängligt under den här sessionen.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>En ansluten handkontroll saknar mappning och kan inte användas. Läs Corvantis hjälp för att åtgärda detta.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Värddatorns grafikprocessor stöder inte strömning med videoupplösningar över 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videoupplösningar över 4K stöds inte av H.264-kodeken.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Ditt kodekval och inställningen för att tvinga maskinvaruavkodning är inte kompatibla. Den här datorns grafikprocessor saknar stöd för att avkoda den valda kodeken.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Ditt val att tvinga maskinvaruavkodning kan inte uppfyllas eftersom den här datorns grafikprocessor saknar stöd för maskinvaruavkodning.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Fysisk DualSense-haptik valdes, men ingen aktiv fyrkanalig ljudslutpunkt för en USB-ansluten DualSense har hittats ännu. Corvantis fortsätter att söka under den här strömmen.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bithastighet: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Värden returnerade fel: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Kontrollerar värdens fildelning...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Värdens fildelning är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Förbereder värdfiler...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Värdens fildelning är inte tillgänglig. Försöker igen...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Försöker igen...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Förbereder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Värdfilerna kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Värdfilerna är klara.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Värdfilerna är klara, men mappen öppnades inte. Kontrollera %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Det gick inte att initiera videoavkodaren. Kontrollera strömningsinställningarna och försök igen.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Anslutningen avbröts. Återansluter... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Återansluten</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Värddatorn rapporterade ett allvarligt fel vid videokodningen.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Prova att inaktivera HDR-läget, ändra strömningsupplösningen eller ändra skärmupplösningen på värddatorn.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Något gick fel på värddatorn när strömningen startades.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Se till att inget DRM-skyddat innehåll är öppet på värddatorn. Du kan också prova att starta om värddatorn.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Nätverksanslutningen presterar inte tillräckligt bra. Sänk inställningen för videobithastighet eller prova en snabbare anslutning.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Ingen video togs emot från värden.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollera brandväggen och portvidarebefordringsreglerna för port(ar): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Anslutningen avbröts</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Felkod: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-enhet</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Inga delade enheter</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Tillgängliga: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>En annan USB-enhet vidarebefordras redan.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Den här USB-enheten kan inte vidarebefordras.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>USB-vidarebefordran är inte tillgänglig för den här värden.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Kontrollerar värdens stöd för USB-vidarebefordran</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Uppdatera Duduveri för att använda automatisk konfiguration av USB-vidarebefordran.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Aktivera USB-vidarebefordran i Duduveris inställningar och starta om värden.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Värdens USB-vidarebefordran är inte tillgänglig. Kontrollera dess drivrutin och inställningar.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Det gick inte att kontrollera värdens USB-vidarebefordran. Försök igen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-tunneln är ansluten. Kontrollera att enheten är tillgänglig på värden.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Släpper</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 körs inte längre på värden.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Starta den igen från värdens applista för att fortsätta strömma.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Uppdaterar</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Uppdaterar värdfiler...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Av för den här strömmen</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Mikrofonen är av för den här strömmen. Slå på ”Aktivera mikrofonströmning” i inställningarna och starta strömmen igen.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Mikrofonen kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Inställningsfilen %1 %2, och ingen kopia av den kunde sparas innan den skrivs över.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Inställningsfilen %1 %2. En kopia av den som den var sparas som %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>innehåller ett klientcertifikat eller en klientnyckel som inte går att läsa</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>bröts av mitt i värdlistan</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>kunde inte läsas helt</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>innehöll värden &quot;%1&quot; utan uuid, som ingen värd kan matchas mot; den utelämnades, parkoppla den värden igen</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>innehöll en andra värd med uuid %1; den utelämnades</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>innehöll ett oläsbart certifikat för värden &quot;%1&quot;; parkoppla den värden igen</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>kunde inte tolkas</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>innehöll en skadad säkerhetskopia av värdlistan som hade förlorat certifikatet för värden ”%1”; det behölls från listan</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Strömning</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Handkontroll</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Kringenheter</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Kompatibilitet och diagnostik</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen-ekosystemet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Återupptar %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Startar %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Det gick inte att starta %1: fel %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollera brandväggen och portvidarebefordringsreglerna för port(ar): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Den här datorns internetanslutning blockerar Corvantis. Strömning över internet kanske inte fungerar medan du är ansluten till det här nätverket.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Tryck på %1 för att koppla från sessionen</translation>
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
        <translation>USB-vidarebefordran kräver Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Konfigurationen för USB-tunneln är ofullständig.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB-tunneln körs redan.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Parkoppla med den här värden innan du vidarebefordrar USB-enheter.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Värdens certifikat avvisades: oväntat certifikat</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Värdens certifikat avvisades: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Värden skickade ett ogiltigt svar för USB-tunneln.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Värden kunde inte starta USB-vidarebefordran.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Värden kunde inte starta USB-vidarebefordran: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB-tunneln stängdes innan anslutningen var klar.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Anslutningen till den lokala USB-tjänsten misslyckades: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Anslutningen till värden bröts: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Tidsgränsen för USB-tunnelns anslutning överskreds.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win är inte installerat.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state misslyckades (slutkod %1). Kräver usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Det gick inte att tolka utdata från usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd kunde inte startas. Kräver usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Delning begärd. Uppdaterar enhetslistan…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Stopp av delning begärt. Uppdaterar enhetslistan…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Behörighetshöjningen avbröts eller misslyckades.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Dela USB-enheter</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Enheten har ändrats – släpp och dela igen</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Används av macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Stöds inte</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Används</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Inte delad</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Under en ström öppnar du USB-enheter i överlägget och väljer den här enheten för att aktivera vidarebefordran.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Om delningen lyckas öppnar du USB-enheter i överlägget och väljer den här enheten för att aktivera vidarebefordran.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>En delad enhet tas över av vidarebefordringstjänsten och blir otillgänglig på den här datorn.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Om du vill återställa en enhet under en ström släpper du den från menyn USB-enheter i strömöverlägget eller avslutar strömmen. Corvantis kommer ihåg delningen och ingen administratörsbekräftelse behövs.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Sluta dela för att återställa den lokalt. Delning tar över enheten och kräver administratörsbekräftelse; behörigheten sparas i några minuter.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Sluta dela för att återställa den. Delning kräver administratörsbekräftelse, en gång per enhet.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Inga USB-enheter hittades.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-enhet</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Sluta dela</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Tjänsten usbipd körs inte. Starta tjänsten och försök igen.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Drivrutinen för USB-vidarebefordran körs inte. Starta VBoxUSBMon som administratör eller starta om Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Den lokala USB-tjänsten och drivrutinen kunde inte verifieras. Kontrollera usbipd-win-installationen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Gå med i vår chattgrupp</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Lägg till dator manuellt</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Uppdatering tillgänglig för Corvantis: version %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Förbereder uppdatering...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Anslutnings-IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Skärminställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Den här versionen av Corvantis är inte optimerad för din dator. Ladda ned versionen &apos;%1&apos; av Corvantis för bästa strömningsprestanda.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis hittade ingen fungerande maskinvaruaccelererad videoavkodare. Strömningsprestandan kan bli kraftigt försämrad med den här konfigurationen.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klicka på knappen Hjälp för mer information om hur du löser problemet.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Maskinvaruacceleration fungerar inte under XWayland. Att fortsätta under XWayland kan ge dålig strömningsprestanda. Prova att köra med QT_QPA_PLATFORM=wayland eller byt till X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klicka på knappen Hjälp för mer information.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis hittade handkontroller utan mappning:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klicka på knappen Hjälp för information om hur du mappar dina handkontroller.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Ange IP-adressen till din värddator:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Ingen egen värddator?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 hyr ut molnvärdar som är redo för strömning.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Läs mer</translation>
    </message>
</context>
</TS>
