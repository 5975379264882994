<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Kan niet zoeken naar updates.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Update beschikbaar: versie %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Je gebruikt de nieuwste versie.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen opensourcecommunity</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen heeft een grote community van gebruikers opgebouwd en staat met velen van hen in nauw contact. Geleid door deze brede feedback uit de praktijk heeft de community een systematisch begrip van netwerken en streaming ontwikkeld, en een complete, voortdurend verbeterde oplossing voor video, audio, aanraking, controllers, netwerken en gebruik op meerdere apparaten. Het ecosysteem omvat desktop-pc&apos;s, Android- en Windows-handhelds, tv&apos;s en settopboxen, projectoren, VR-apparaten en meer, en streeft naar een elegantere streamingervaring zonder compromissen voor gaming, media, creatie en samenwerking op afstand.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanaal</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Chatgroep</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Juridische kennisgeving</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Kennisgeving van derden</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Dit product gebruikt usbipkit (%1), gelicentieerd onder LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri is de centrale streamingserver van het Harrowfen-ecosysteem en wordt geïnstalleerd op het bestuurde apparaat. Hij verbindt Harrowfen-clients met allerlei apparaten voor krachtigere streamingmogelijkheden voor gaming, creatie, media, bediening op afstand en meer.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Nu bezoeken</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Beeld en streaming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Eigen opnametechnologie</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Verbeterde WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Verbeterde AMD-codering</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Slice-codering</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Modus met lage latentie</translation>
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
        <translation>Invoer en interactie</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Native aanraking</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Native pen</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Precisietouchpad</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuele muis</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense-controller</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-haptiek</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Audio en samenwerking</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Immersieve audio</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Audiohaptiek</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Externe microfoon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Klembordsynchronisatie</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Mappen delen</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Clientapps bedienen de streamingserver.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Bevriende links</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Een door de community verbeterde Android-client met een eigen kijk op mobiele invoer, controllerondersteuning en interfacefuncties.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>De eerste Corvantis-client voor HarmonyOS NEXT, pionier van Corvantis op HarmonyOS en compatibel met het Harrowfen-ecosysteem.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Een tool voor virtuele netwerken die Corvantis-clients via het openbare internet met Duduveri-servers verbindt als ze niet in hetzelfde LAN zitten.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Er is geen externe browser beschikbaar.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Extern netwerk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-netwerk</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Ander netwerk</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (standaard)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatische keuze met terugval</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Direct starten</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Game hervatten</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Game starten</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Game afsluiten</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direct starten</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Start deze app meteen wanneer de host wordt geselecteerd en slaat het appoverzicht over.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Game verbergen</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Verbergt deze game in het appoverzicht. Om verborgen games te openen, klik je met de rechtermuisknop op de host en kies je %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Game hervatten</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Game afsluiten</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Geen apps</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Deze computer lijkt geen applicaties te hebben, of sommige applicaties zijn verborgen</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Selecteer het IP-adres om met deze pc te verbinden:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Weet je zeker dat je %1 wilt afsluiten? Niet-opgeslagen voortgang gaat verloren.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Beeldscherminstellingen</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Beeldscherm selecteren:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-beeldscherm</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Schermcombinatiemodus:</translation>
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
        <translation>Geen achtergrond</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Kies een achtergrondstijl</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Kies de stijl van de willekeurige achtergronden in de computerlijst. Je kunt dit altijd wijzigen in de software-instellingen.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Later beslissen</translation>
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
        <translation>Te hoge waarden voor je pc of netwerkverbinding kunnen vertraging, haperingen of fouten veroorzaken.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Resolutie en FPS</translation>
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
        <translation>Native</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Native (zonder notch)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Aangepaste resoluties worden niet officieel ondersteund door GeForce Experience, dus de schermresolutie van de host wordt niet ingesteld. Je moet deze in de game handmatig instellen.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Resoluties die je client of host-pc niet ondersteunt, kunnen streamingfouten veroorzaken.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Voer een aangepaste resolutie in:</translation>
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
        <translation>Aangepast (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Voer een aangepaste framerate in:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Netwerk en stabiliteit</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Deze instellingen gelden voor de volgende stream. Bitrate-aanpassing en bescherming tegen pakketverlies kunnen los van elkaar worden gebruikt.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Bitrate automatisch aanpassen (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Laat een compatibele Duduveri-host de videobitrate verlagen als het netwerk overbelast is, tot de limiet hieronder.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limiet videobitrate</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>De hoogste videobitrate die ABR mag kiezen. FEC kost extra bandbreedte.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Verlaag de bitrate bij tragere verbindingen. Verhoog de bitrate voor een betere beeldkwaliteit.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>De aanbevolen bitrate volgt resolutie en framerate. Een ingevoerde waarde blijft vast.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Je gekozen waarde blijft behouden als resolutie of framerate verandert.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Aanbevolen bitrate gebruiken (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Bescherming tegen pakketverlies (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Gebruikt de FEC-instellingen van de host. Vereist een compatibele host; anders geldt diens standaardgedrag.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Vraagt een compatibele host om de redundantie te kiezen op basis van netwerkfeedback. Anders geldt diens standaardgedrag.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Je vaste percentage gaat voor de FEC-instellingen van de host. 0% schakelt FEC uit; hogere waarden kosten meer bandbreedte ten opzichte van de videogegevens. Vereist een compatibele host.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Standaard van host</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Vast FEC-percentage</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Verbeteringen</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI-videoverbetering (niet ondersteund door de GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI-videoverbetering (experimenteel)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI-videoverbetering</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Verbetert de videokwaliteit met de AI-verbeteringsfuncties van de GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Deze functie schaalt op, vermindert compressieartefacten en verbetert de scherpte van gestreamde inhoud.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Zorg er indien beschikbaar voor dat de juiste instellingen (bijv. RTX Video Enhancement) zijn ingeschakeld in de configuratie van je GPU-driver.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-rendering heeft verschillende problemen afhankelijk van de GPU; we werken eraan, maar raden voorlopig aan om niet-HDR te gebruiken.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Let op: deze functie kan op laptops die op de accu werken de accu flink leegtrekken.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Schaal van streamresolutie</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Rendert de stream onder de gekozen resolutie en schaalt deze op de client op.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Waarden voor streamen op afstand</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Worden gebruikt in plaats van de waarden hierboven bij streamen via internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Resolutie op afstand</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Framerate op afstand</translation>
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
        <translation>De identiteit van %1 is veranderd sinds het koppelen: hij is opnieuw geïnstalleerd, of een andere computer antwoordt op zijn adres. Opnieuw koppelen vertrouwt zijn nieuwe identiteit.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Computer %1 is niet gekoppeld. Open Corvantis om te koppelen voordat je de gamelijst ophaalt.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbinding maken met pc...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Koppelen... Voer &apos;%1&apos; in op %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Koppelen voltooid</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 is al gekoppeld</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kan geen verbinding maken met %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Computer %1 is niet gekoppeld. Open Corvantis om te koppelen voordat je gaat streamen.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kan geen verbinding maken met %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>App afsluiten mislukt, reden: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbinding maken met pc...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>App afsluiten...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Computer %1 is niet gekoppeld. Open Corvantis om te koppelen voordat je gaat streamen.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kan geen verbinding maken met %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>App afsluiten mislukt, reden: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Applicatie %1 niet gevonden</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbinding maken met pc...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Applijst laden...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Weet je zeker dat je %1 wilt afsluiten? Niet-opgeslagen voortgang gaat verloren.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Kennisgeving over open source en compatibiliteit</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>We weten dat open source niet makkelijk is. Elke functie, elke test, elk antwoord en elke onderhoudsupdate kost echte mensen tijd en moeite. Harrowfen volgt de GPLv3, zodat elke gebruiker de broncode kan krijgen, de software kan begrijpen, vrij kan aanpassen en deze vrijheden kan doorgeven.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Vrijheid en verantwoordelijkheid</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Behoud de oorspronkelijke copyright- en licentievermeldingen.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Geef duidelijk aan wat je hebt gewijzigd.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Lever bij het verspreiden van gewijzigde of binaire versies de bijbehorende broncode mee, zoals de GPLv3 vereist.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Leg geen extra voorwaarden op die verder gebruik, bestudering, aanpassing of herverspreiding beperken.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>We steunen geen overtredingen</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Voor software waarvan vaststaat dat deze de GPL schendt en waarvan de verspreiders weigeren dit te corrigeren, biedt Harrowfen geen specifiek compatibiliteitswerk, aanbevelingen, promotie of bundeling.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Het gaat er niet om conflicten te creëren. Het beschermt het werk van bijdragers en het recht van elke gebruiker om de broncode te krijgen, in te zien en aan te passen.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Als de toestemming, de beschikbaarheid van de broncode of de licentiestatus van een project nog niet kan worden geverifieerd, blijft de community voorzichtig en verwelkomt ze opheldering van de ontwikkelaars. We bestempelen een project niet zonder bewijs als inbreukmakend.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Communityafspraken</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Binnen de communityruimtes van Harrowfen is het gebruik van deze software voor illegale activiteiten, valsspelen in games, het ontwikkelen of verspreiden van cheats, of gedrag dat de rechten van anderen schendt verboden; hiervoor is geen communityondersteuning.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respecteer opensourcelicenties en de auteursrechten van de oorspronkelijke auteurs.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Promoot in de community geen software met vastgestelde, onopgeloste licentieschendingen.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Vermeld bij het delen van software waar mogelijk de projectbron en licentie-informatie.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Gebruik, verbeter en draag bij aan echt vrije en open alternatieven.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Is de licentiestatus van een programma onduidelijk, vraag het dan aan de community voordat je het promoot.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Tot slot</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Softwarevrijheid houdt zichzelf niet in stand. Ze leeft voort dankzij het doorzettingsvermogen van elke ontwikkelaar en de keuze van elke gebruiker om haar te respecteren en te beschermen. Bedankt dat je helpt de opensourcecommunity vrij, transparant en gastvrij te houden, en dat je de mensen respecteert die haar opbouwen.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— De beheerders van de Harrowfen opensourcecommunity</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; is geen hostadres.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Koppelen mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>De host is niet meer bekend.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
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
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Niet gemeld</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Actief adres: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Koppelnaam: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokaal adres: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Extern adres: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adres: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Handmatig adres: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adres: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Koppelstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID van actieve game: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-poort: %1</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Volledig scherm geeft meestal de beste prestaties, maar randloos venster werkt mogelijk beter met functies zoals macOS Spaces, Alt+Tab, screenshottools, overlays op het scherm, enz.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Randloos venster</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Aanbevolen)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Beeld uitrekken</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Negeert de beeldverhoudingen van client en host-pc; nodig om Half-SBS-3D-signalen (Side-By-Side) weer te geven op AR/XR-apparaten die alleen Full-SBS ondersteunen (meestal 1920x1080 per oog, dus een totale resolutie van 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Zonder V-Sync is een renderlatentie van minder dan één frame mogelijk, maar kan zichtbare tearing optreden</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Frame pacing vermindert microhaperingen door frames die te vroeg binnenkomen te vertragen</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Schakel V-Sync in om frame pacing te gebruiken.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR inschakelen</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>De stream ondersteunt HDR, maar sommige games vereisen een HDR-monitor op je host-pc om de HDR-modus in te schakelen.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-streaming wordt op deze pc niet ondersteund.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR-formaat</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) is het standaard HDR-formaat. HLG biedt betere compatibiliteit met SDR-schermen wanneer HDR niet actief is op de host.</translation>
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
        <translation>Corvantis Rq voor HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Platformonafhankelijke desktopclient van Harrowfen voor Windows, Linux, macOS en Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Android-client van Harrowfen voor telefoons, tablets, tv&apos;s, autoradio&apos;s en Meta Quest-apparaten</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Native HarmonyOS NEXT-client van Harrowfen voor telefoons, tablets en 2-in-1-apparaten</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Aanraakgerichte, controllervriendelijke Quillmere-client voor iPhone en iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Native macOS-client van Harrowfen met verbeterde HDR, audio, klembord en invoer</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android-telefoon</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android-tablet</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / tv-box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android-autoradio</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS-telefoon</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS-tablet</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-in-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Geavanceerde HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Slimme bitrate</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Samenwerken op de desktop</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense-haptiek</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Nauwkeurige framesynchronisatie</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Audiohaptiek</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Native aanraking</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Native pen</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Externe microfoon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Gyro-richten</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Aanraakgerichte interface</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Controllervriendelijk</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgets in de stream</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Beeldverbetering</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Immersieve audio</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Klembordsynchronisatie</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Invoer met lage latentie</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Nu bezoeken</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Ondersteunde platforms</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Uitgelichte functies</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Officiële links</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Over de Harrowfen opensourcecommunity</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Gebouwd rond</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>om streaming met lage latentie, nauwkeurige synchronisatie en volledige HDR-weergave te combineren.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbindt</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>in één invoerpad voor gaming, creatie en bediening op afstand.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Brengt samen</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>om streaming uit te breiden van entertainment naar creatie en samenwerking.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Hostbestanden staan klaar in Verkenner.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Hostbestanden zijn niet aangekoppeld voor deze sessie.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Kan hostbestanden niet openen in Verkenner.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Bestandstoewijzing is niet beschikbaar</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Ongeldige VFS-item-ID voor bestandstoewijzing: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Hostbestanden staan klaar.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Hostbestanden staan klaar. Sommige grote of diep geneste items zijn overgeslagen.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Hostbestanden staan klaar in Verkenner. Sommige grote of diep geneste items zijn overgeslagen.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Hostbestanden zijn niet beschikbaar.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Kan de lokale momentopname van de hostbestanden niet vernieuwen.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Kan de lokale momentopname van de hostbestanden niet maken.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Hostbestanden konden niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Kan lokaal bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>De ingebouwde browser voor hostbestanden van Corvantis is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Hostbestanden kunnen niet worden aangekoppeld zonder actieve hostsessie.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Hostbestanden kunnen niet worden aangekoppeld omdat de externe bestandsstructuur niet beschikbaar is.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Er is geen provider beschikbaar om hostbestanden aan te koppelen.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>De client voor het bestandskoppelingsprotocol is niet beschikbaar</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Gedeelde map niet gevonden</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Extern item niet gevonden</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Een map kan niet worden geopend om te lezen</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>De leeshandle is niet geopend</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Een map kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>De map met hostbestanden kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Antwoord over mogelijkheden was geen geldige JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Hostadres, HTTPS-poort, certificaat of UUID ontbreekt</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Time-out bij ophalen van mogelijkheden voor bestandstoewijzing</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Antwoord over mogelijkheden voor bestandstoewijzing is te groot</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Hostcertificaat voor bestandstoewijzing komt niet overeen</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Omleidingen voor mogelijkheden van bestandstoewijzing zijn niet toegestaan</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Aanvraag voor mogelijkheden mislukt met HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>WebSocket-upgrade voor bestandstoewijzing geweigerd: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>WebSocket-accept-header voor bestandstoewijzing is ongeldig</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Antwoord op WebSocket-upgrade voor bestandstoewijzing is te groot</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Time-out bij wachten op WebSocket-upgrade voor bestandstoewijzing</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Bestandstoewijzing is niet beschikbaar: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Sessie-URL voor bestandstoewijzing is ongeldig</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Time-out bij openen van TLS-verbinding voor bestandstoewijzing</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Kan WebSocket-upgradeaanvraag voor bestandstoewijzing niet verzenden</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>WebSocket-sessie voor bestandstoewijzing is niet verbonden</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Kan WebSocket-bericht voor bestandstoewijzing niet verzenden</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Er loopt al een RPC voor bestandstoewijzing</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Antwoord-ID van RPC voor bestandstoewijzing komt niet overeen met de aanvraag</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Onverwacht RPC-antwoord voor bestandstoewijzing: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC voor bestandstoewijzing gaf een fout terug</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Niet-ondersteunde WebSocket-frameflags</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Gemaskeerd WebSocket-frame ontvangen van host</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Onverwachte WebSocket-opcode %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Ongeldige lengte van WebSocket-frame</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket-frame is te groot</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Ongeldig WebSocket-besturingsframe</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket gesloten door host</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket-bericht is te groot</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Onverwacht WebSocket-tekstframe</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Onverwacht WebSocket-vervolgframe</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket-tekst was geen geldige UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Time-out bij wachten op WebSocket-frame</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Kan WebSocket-pong niet verzenden</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket-antwoord was geen geldige JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Onverwacht antwoord bij test van bestandstoewijzing: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Er zijn geen hostmappen gedeeld. Klik op de host-pc met de rechtermuisknop op een map en deel deze met Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Bestandsdeling van host is ingeschakeld, maar nog niet gereed.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Bestandsdeling van host wacht op een sessietoken. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Niet gedeeld</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Bestandsdeling van host kon niet worden gecontroleerd: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Hostbestanden staan klaar. Gedeelde mappen zijn in deze sessie alleen-lezen.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Hostbestanden konden niet worden geopend.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Kan geen verbinding maken met hostbestanden: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>De hoofdmap van hostbestanden kon niet worden weergegeven: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Hostbestanden konden niet worden voorbereid.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Geopend</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Hostbestanden staan klaar.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Deze host biedt geen bestandsdeling aan.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Schermtoetsenbord</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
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
        <translation>HDR-helderheidsprofiel</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Bepaalt de beeldschermmetadata die het virtuele beeldscherm van Tolvane Duduveri gebruikt.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR actief</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Schakel HDR in om te gebruiken</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Standaardwaarden van host gebruiken</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Beeldscherm van client automatisch detecteren</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Helderheid handmatig instellen</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Er worden geen helderheidswaarden verzonden. Tolvane Duduveri gebruikt zijn ingestelde standaardwaarden.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Het HDR-beeldscherm wordt gedetecteerd wanneer het streamen begint. Automatische detectie is momenteel beschikbaar op Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Gebruik gekalibreerde waarden als schermdetectie niet beschikbaar is of onjuiste metadata meldt.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Piekhelderheid</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minimale helderheid</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Helderheid volledig beeld</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR-luminantiebereik</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Perceptuele PQ-schaal · sleep de markeringen om aan te passen. De posities tonen HDR-signaalniveaus, niet de werkelijke schermhelderheid.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR-wit</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ-limiet</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Volledig beeld</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Voer waarden in deze volgorde in: minimale ≤ volledig beeld ≤ piekhelderheid.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR niet ondersteund</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Alle apps bekijken</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Pc-status: %1</translation>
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
        <translation>Verbindings-IP selecteren</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Pc wekken</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Netwerk testen</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Pc hernoemen</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Pc verwijderen</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details bekijken</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Alleen lokale afbeeldingsbestanden kunnen als achtergrond worden gebruikt</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Het geselecteerde afbeeldingsbestand is niet beschikbaar</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Niet-ondersteunde afbeeldingsindeling</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Kan de geselecteerde afbeelding niet decoderen</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Ongeldige URL voor achtergrondafbeelding</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>De achtergrondafbeelding is groter dan 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>De achtergrondserver gaf een leeg antwoord</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Kan de achtergrondafbeelding niet laden. Probeer een andere afbeelding.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Kan achtergrondafbeelding niet decoderen</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>De achtergrondafbeelding is niet meer beschikbaar. Vernieuw deze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Kan de exportmap voor achtergronden niet maken</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Kan bestand niet schrijven</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (aanbevolen)</translation>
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
        <translation>Videocodec</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Audioconfiguratie</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1-surroundgeluid</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1-surroundgeluid</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4-surroundgeluid</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Luidsprekers van host-pc dempen tijdens streamen</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Je moet een lopende game opnieuw starten voordat deze instelling van kracht wordt</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Audiostream dempen als Corvantis niet het actieve venster is</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Dempt het geluid van Corvantis als je met Alt+Tab de stream verlaat of op een ander venster klikt.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Microfoonstreaming inschakelen (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Schermcombinatiemodus</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane-schermbeheer</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Hostinstellingen</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Game-instellingen optimaliseren voor streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>App op host-pc afsluiten na beëindigen stream</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Hiermee wordt de app of game die je streamt gesloten wanneer je de stream beëindigt. Niet-opgeslagen voortgang gaat verloren!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Kies een achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Afbeeldingsbestanden (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Software-instellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Venstermodus</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Kies hoe Corvantis opent wanneer de applicatie start.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Gemaximaliseerd</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Vensterpositie en -grootte onthouden</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Herstelt de vorige vensterpositie en -grootte wanneer Corvantis de volgende keer start.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Kies de achtergrond van de computerlijst en de gedeelde applicatiepagina&apos;s.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Achtergrondbron</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Kies fotografie, anime, een aangepaste API, een lokale afbeelding of geen achtergrond.</translation>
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
        <translation>Aangepaste API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Lokale afbeelding</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Geen achtergrond</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Dekking van achtergrondlaag</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Pas de dekking van de donkere laag over achtergrondafbeeldingen aan. 0% laat de afbeelding helder; 100% maakt haar volledig donker.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API voor achtergrondafbeeldingen</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Voer een afbeeldings-API of een directe afbeeldings-URL in. Leeg laten herstelt Fotografie.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Lokale achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Kies een JPG-, PNG-, WebP- of BMP-afbeelding. Je kunt ook een afbeelding naar de computerlijst slepen om de achtergrond te vervangen.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Standaardachtergrond herstellen</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Wist de aangepaste API en de lokale afbeelding en keert terug naar Fotografie.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Meldingen en integraties</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Waarschuwingen over verbindingskwaliteit tonen</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Configuratiewaarschuwingen tonen</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence-integratie</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Toont in je Discord-status de naam van de game die je streamt.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Scherm aan laten tijdens streamen</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Voorkomt dat de schermbeveiliging start of het scherm in slaapstand gaat tijdens het streamen.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch zoeken naar updates</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Zoekt naar nieuwe versies van Corvantis wanneer de app start.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Muis optimaliseren voor extern bureaublad in plaats van games</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Hiermee bestuur je de muis naadloos zonder de muiscursor van de client vast te leggen. Ideaal voor extern bureaublad, maar werkt in de meeste games niet.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Je kunt dit tijdens het streamen in- of uitschakelen met Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>LET OP: door een bug in GeForce Experience werkt deze optie mogelijk niet goed als je host-pc meerdere monitoren heeft.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Lokale cursor tonen</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Maakt de muiscursor van de client zichtbaar in de stream.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Je kunt dit tijdens het streamen in- of uitschakelen met Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Linker- en rechtermuisknop omwisselen</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt- en Win-toets omwisselen</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Scrollrichting van muis omkeren</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Systeemsneltoetsen vastleggen</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Hiermee worden systeembrede sneltoetsen zoals Alt+Tab vastgelegd, die tijdens het streamen normaal door het besturingssysteem van de client worden afgehandeld.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>LET OP: bepaalde sneltoetsen zoals Ctrl+Alt+Del op Windows kunnen door geen enkele applicatie worden onderschept, ook niet door Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Vastlegmodus</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Kies wanneer systeemsneltoetsen worden vastgelegd.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>in volledig scherm</translation>
    </message>
    <message>
        <source>always</source>
        <translation>altijd</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Aanraakinvoer</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Touchscreen als virtueel trackpad gebruiken</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Indien aangevinkt werkt het touchscreen als een trackpad. Indien uitgevinkt bestuurt het touchscreen de muisaanwijzer direct.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Precisietouchpad-invoer gebruiken indien beschikbaar</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Stuurt native multi-touchcontacten van het trackpad naar compatibele Duduveri-hosts. Niet-ondersteunde apparaten en hosts vallen terug op aanwijzerinvoer. Wijzigingen gelden voor de volgende stream.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense-haptiek</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Stuurt de oorspronkelijke PCM naar kanalen 3 en 4 van een via USB verbonden DualSense. Het audio-eindpunt wordt vóór het verbinden gecontroleerd. Wijzigingen gelden voor de volgende stream.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Ontvangt een compact, geanalyseerd haptisch signaal en geeft dit weer via de trilmotoren van de verbonden controller. Wijzigingen gelden voor de volgende stream.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fysieke DualSense (native HD-haptiek)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Gesimuleerde DualSense (geanalyseerde trilling)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Controllerinstellingen</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>A/B- en X/Y-knoppen van controller omwisselen</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Zet controllers om naar een knopindeling in Nintendo-stijl</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Dode zone van joystick</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Negeert stickuitslagen onder dit percentage, bijv. om een driftende stick te compenseren. 0% stuurt stickinvoer ongewijzigd door.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Controller #1 altijd verbonden houden</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Houdt altijd één controller verbonden met de host, ook als er eigenlijk geen controllers op deze pc zijn aangesloten.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Schakel deze optie alleen in bij het streamen van een game die geen controllers ondersteunt die na het opstarten worden verbonden.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Muisbesturing met controllers inschakelen door de knop &apos;%1&apos; ingedrukt te houden</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Als dit uit staat, opent het ingedrukt houden van %1 in plaats daarvan het overlaymenu in de stream.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Controllerinvoer verwerken als Corvantis op de achtergrond draait</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Laat Corvantis controllerinvoer vastleggen, ook als het niet het actieve venster is</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Controllercombinatie om af te sluiten</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Standaard)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Kies welke knopcombinatie het streamen beëindigt. Gebruik een alternatief als de standaard niet werkt op je apparaat.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Videopijplijn</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Softwaredecodering afdwingen</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Hardwaredecodering afdwingen</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 inschakelen</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Goed voor het streamen van het bureaublad en games met veel tekst, maar niet aanbevolen voor snelle games.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Pc&apos;s in het lokale netwerk automatisch vinden (aanbevolen)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Geblokkeerde verbindingen automatisch detecteren (aanbevolen)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Prestatiestatistieken tonen tijdens streamen</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Toont realtime prestatiegegevens van de stream tijdens het streamen.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Je kunt dit op elk moment tijdens het streamen in- of uitschakelen met %1 of %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>De prestatie-overlay wordt niet ondersteund op Steam Link of Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Positie van overlaymenu</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Met een verbonden controller opent het ingedrukt houden van %1 ook het menu zolang dit niet op Uitgeschakeld staat (Controllermuis moet uit staan).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bovenrand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechterrand</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linkerrand</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Zwevende knop (standaard)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Audio-opnameapparaat ontbreekt. Opnieuw installeren van GeForce Experience zou deze fout moeten verhelpen.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Geen toetsenbord? Druk op %1 om het schermtoetsenbord te openen.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Overlaymenu</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Snelle acties</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menupositie</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Hostbestanden</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-apparaten</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Apparaat activeren</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Controllermuis</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis afsluiten</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Prestatiestatistieken</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Muismodus</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Cursor tonen/verbergen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Muis vrijgeven</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Klembord plakken</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Aanwijzer in gebied vergrendelen</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bovenrand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechterrand</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linkerrand</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Zwevende knop</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Geen apparaten gevonden</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Verbinden — selecteer om te annuleren</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Verbonden — selecteer om los te koppelen</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Loskoppelen</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Selecteer om te activeren</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>De clientidentiteit kon niet worden opgeslagen in %1; er wordt niet gekoppeld</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>De hostlijst kon niet worden opgeslagen in %1: het bestand is niet schrijfbaar; er wordt niet gekoppeld</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Gekoppeld met %1, maar de hostlijst kon niet worden opgeslagen in %2; de client zal de koppeling niet kennen</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Kan geen verbinding maken met de opgegeven pc.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>De internetverbinding van deze pc blokkeert Corvantis. Streamen via internet werkt mogelijk niet zolang je met dit netwerk verbonden bent.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klik op de knop Help voor mogelijke oplossingen.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Kan de applijst van %1 niet openen.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Er zijn geen verbindings-IP-adressen beschikbaar voor %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Kies het IP-adres om met %1 te verbinden:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>De versie van GeForce Experience op %1 wordt niet ondersteund door deze build van Corvantis. Je moet Corvantis bijwerken om vanaf %1 te streamen.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Geen computers</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Automatische pc-detectie is uitgeschakeld. Voeg je pc handmatig toe.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Zoeken naar compatibele hosts in je lokale netwerk...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Automatische pc-detectie is hier niet beschikbaar. Voeg je pc toe via zijn adres met de knop Pc toevoegen (+) rechtsboven.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Voer %1 in op je host-pc. Dit venster sluit wanneer het koppelen is voltooid.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Als je host-pc Duduveri draait, ga dan naar de webinterface van Duduveri om de pincode in te voeren.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Weet je zeker dat je &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>De netwerktest kon niet worden uitgevoerd omdat geen van de verbindingstestservers van Corvantis bereikbaar was vanaf deze pc. Controleer je internetverbinding of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Dit netwerk lijkt Corvantis niet te blokkeren. Heb je nog steeds verbindingsproblemen, controleer dan de firewallinstellingen van je pc.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Als je via internet probeert te streamen, installeer dan de Corvantis Internet Hosting Tool op je gaming-pc en voer de meegeleverde Internet Streaming Tester uit om de internetverbinding van je gaming-pc te controleren.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>De huidige netwerkverbinding van je pc lijkt Corvantis te blokkeren. Streamen via internet werkt mogelijk niet zolang je met dit netwerk verbonden bent.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>De volgende netwerkpoorten werden geblokkeerd:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis test je netwerkverbinding om te bepalen of vereiste poorten geblokkeerd zijn.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Dit kan een paar seconden duren…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Voer de nieuwe naam voor deze pc in:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Kan het verbindings-IP voor %1 niet wijzigen.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografie is hersteld.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>De lokale achtergrond kon niet worden geladen. Fotografie is hersteld.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Sleep één lokale afbeelding tegelijk hierheen.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Loslaten om als achtergrond in te stellen</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Achtergrond opslaan</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Achtergrond vernieuwen</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Wacht minstens 10 seconden tussen het vernieuwen.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Kies waar je wilt opslaan</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Afbeeldingsbestanden (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw-afbeeldingen (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Afbeelding opgeslagen in: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Opslaan mislukt: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Resultaat van opslaan</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 kon niet worden toegevoegd: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>het antwoord kon niet als host worden herkend</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>er is geen unieke ID verstuurd, dus de host is niet van andere hosts te onderscheiden</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>De pincode van de pc kwam niet overeen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Je kunt niet koppelen terwijl er nog een eerdere sessie op de host-pc loopt. Sluit actieve games af of start de host-pc opnieuw op en probeer dan opnieuw te koppelen.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Koppelen mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Er loopt al een andere koppelpoging.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience gaf een fout: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>De actieve game is niet door deze pc gestart. Je moet de game handmatig afsluiten op de host-pc of het apparaat gebruiken dat de game oorspronkelijk heeft gestart.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Er is geen externe browser beschikbaar.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Omgeving controleren…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>De USB/IP-kernelmodule is niet geladen. Corvantis laadt deze automatisch wanneer je een apparaat deelt.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB-driver is niet actief. Start VBoxUSBMon als administrator of start Windows opnieuw op.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Kan de meegeleverde USB-deelservice niet verifiëren. Installeer Corvantis opnieuw.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Kan de USB-deelomgeving niet verifiëren. Controleer de installatie van usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Kan de USB-service en -driver niet verifiëren. Controleer de installatie van usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Gereed</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Service actief</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Geïnstalleerd (v%1). De usbipd-daemon is niet actief; Corvantis start deze wanneer je een apparaat deelt.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Geïnstalleerd (v%1). De usbipd-service is niet actief.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>De meegeleverde USB-deelservice ontbreekt. Installeer Corvantis opnieuw.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Niet geïnstalleerd. De tool usbip is nodig om USB-apparaten te delen. Installeer het USB/IP-pakket van je distributie (usbip-utils of linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Niet geïnstalleerd. usbipd-win is nodig om USB-apparaten te delen.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB-apparaten doorsturen</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Deel lokale controllers en andere randapparaten met de streaminghost. Doorsturen wordt tijdens een stream per apparaat bevestigd en kan op elk moment worden gestopt.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB-apparaten doorsturen inschakelen</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Als dit uit staat, zoekt of start streaming geen USB-doorstuurservice.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-deelservice</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installeren / Repareren</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Gedeelde apparaten</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Kies welke apparaten naar de streaminghost mogen worden doorgestuurd. Bij delen wordt het apparaat op deze computer overgenomen.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Apparaten beheren…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Beschikbaarheid van apparaten</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Apparaten die macOS zelf beheert (toetsenborden, muizen, opslag en camera&apos;s) worden getoond als &apos;In gebruik door macOS&apos; en kunnen niet worden gedeeld zonder beheerderstoegang.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Zolang een apparaat gedeeld is, wordt het overgenomen door de USB/IP-driver en werkt het niet op deze computer tot je het loskoppelt. De eerste keer delen vraagt om bevestiging door een beheerder; de toestemming wordt enkele minuten onthouden.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Spraakinvoer</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Microfoongeluid gaat niet via USB-doorsturing. Gebruik voor spraak de microfoonfunctie in de stream.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB-doorsturing vereist Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Kan geen achtergrondafbeelding ophalen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Time-out bij downloaden van achtergrond</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Ongeldige Pipw-omleidingsketen</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Ongeldige of te grote Pipw-afbeelding</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw-afbeelding overschrijdt de limiet van 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Ongeldige Pipw-omleiding</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw-API gaf geen omleiding naar een afbeelding</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw-afbeelding is niet beschikbaar</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Deze achtergrondafbeelding is niet beschikbaar. Probeer een andere afbeelding.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Bijwerken vanuit de app wordt voor deze installatie niet ondersteund.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Er wordt al een update uitgevoerd.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>De update-URL is ongeldig.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Het updatepakket voor deze release is niet gevonden.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Het updatepakket bevat ongeldige integriteitsgegevens.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>De huidige Corvantis-map is niet schrijfbaar. Verplaats Corvantis naar een schrijfbare locatie, voer het uit met voldoende rechten, of download en installeer de update handmatig.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Kan geen tijdelijke map voor de update maken.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Kan het updatepakket niet op schijf maken.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update downloaden...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Onvoldoende vrije schijfruimte voor de update. Er is ongeveer %1 MB vrije ruimte nodig.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Kan de vrije schijfruimte voor de update niet bepalen.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Fout bij het schrijven van het updatepakket naar schijf.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Update downloaden... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Update downloaden... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Downloaden van de update mislukt: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Update verifiëren...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Kan het installatieprogramma voor de update niet voorbereiden.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Kan het updateprogramma niet starten.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Update installeren en Corvantis opnieuw starten...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Kan het gedownloade updatepakket niet verifiëren.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Het gedownloade updatepakket heeft de integriteitscontrole niet doorstaan.</translation>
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
        <translation>%1 afsluiten...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Host volgen</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Gebruikt de instelling van de Duduveri-host zonder deze te overschrijven.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Modus zonder bewerking</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Stuurt de modus zonder bewerking en behoudt de huidige schermindeling.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Activeringsmodus</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Activeert het geselecteerde beeldscherm voor streaming.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Primaire streamingmodus</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Activeert het geselecteerde beeldscherm en stelt het in als primair.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Secundaire streamingmodus</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Behoudt het huidige primaire beeldscherm en gebruikt het geselecteerde beeldscherm als secundair.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Exclusieve streamingmodus voor beeldscherm</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Gebruikt alleen het geselecteerde beeldscherm en schakelt andere beeldschermen uit.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Verbindings-IP selecteren</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Waarschuwing: dit adres is nog niet geverifieerd door polling.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&apos;Auto&apos; gebruikt de standaard adreskeuze met automatische terugval. Door een specifiek IP te selecteren, wordt de verbinding aan dat adres vastgezet.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>De host reageert niet meer (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Controleer of hij aan staat en met het netwerk is verbonden en start de stream daarna opnieuw.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Trage verbinding met pc
Verlaag je bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Slechte verbinding met pc</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>De versie van GeForce Experience op %1 wordt niet ondersteund door deze build van Corvantis. Je moet Corvantis bijwerken om vanaf %1 te streamen.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Je keuze voor de muismodus voor extern bureaublad kan problemen geven in games.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Je instelling om softwaredecodering af te dwingen kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat je AV1 hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Je hostsoftware of GPU ondersteunt geen AV1-codering.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat je HEVC hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Je host-pc ondersteunt geen HEVC-codering.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat je H.264 hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Je host-pc en client-pc ondersteunen niet dezelfde videocodecs. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>De GPU van je client ondersteunt geen H.264-decodering. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR wordt niet ondersteund met de H.264-codec.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Je host-pc ondersteunt geen HDR-streaming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat je HDR hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>De GPU van deze pc ondersteunt geen AV1 Main10-decodering voor HDR-streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>De GPU van deze pc ondersteunt geen HEVC Main10-decodering voor HDR-streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>De GPU van deze pc ondersteunt geen 10-bit HEVC- of AV1-decodering voor HDR-streaming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Je host-pc en client-pc ondersteunen niet dezelfde HDR-videocodecs.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Je host-pc ondersteunt geen YUV 4:4:4-streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Je host-pc ondersteunt geen YUV 4:4:4-streaming voor de geselecteerde videocodec.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat je YUV 4:4:4 hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>De GPU van deze pc ondersteunt geen YUV 4:4:4-decodering voor de geselecteerde videocodec.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 of hoger is vereist voor 4K-streaming.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>De gekozen surroundinstelling wordt niet ondersteund door het huidige audioapparaat.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Kan audioapparaat niet openen. Er is geen geluid tijdens deze sessie.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Een aangesloten controller heeft geen toewijzing en is niet bruikbaar. Raadpleeg de Corvantis-help om dit op te lossen.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>De GPU van je host-pc ondersteunt geen streaming met videoresoluties boven 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videoresoluties boven 4K worden niet ondersteund door de H.264-codec.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Je codeckeuze en de instelling om hardwaredecodering af te dwingen zijn niet compatibel. De GPU van deze pc kan de gekozen codec niet decoderen.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Hardwaredecodering afdwingen is niet mogelijk omdat de GPU van deze pc geen hardwaredecodering ondersteunt.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Fysieke DualSense-haptiek is geselecteerd, maar er is nog geen actief vierkanaals audio-eindpunt van een USB-DualSense gevonden. Corvantis blijft tijdens deze stream controleren.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Host gaf een fout: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Bestandsdeling van host controleren...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Bestandsdeling van host is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Hostbestanden voorbereiden...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Bestandsdeling van host is niet beschikbaar. Opnieuw proberen...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Opnieuw proberen...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Hostbestanden konden niet worden geopend.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Geopend</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Hostbestanden staan klaar.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Hostbestanden staan klaar, maar de map is niet geopend. Controleer %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Kan de videodecoder niet initialiseren. Controleer je streaminginstellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Verbinding onderbroken. Opnieuw verbinden... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Opnieuw verbonden</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>De host-pc heeft een fatale fout bij de videocodering gemeld.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Probeer de HDR-modus uit te schakelen, de streamingresolutie te wijzigen of de beeldschermresolutie van je host-pc te wijzigen.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Er ging iets mis op je host-pc bij het starten van de stream.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Zorg dat er geen DRM-beveiligde inhoud geopend is op je host-pc. Je kunt ook proberen je host-pc opnieuw op te starten.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Je netwerkverbinding presteert niet goed. Verlaag de videobitrate in de instellingen of probeer een snellere verbinding.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Geen video ontvangen van host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controleer je firewall en de regels voor port forwarding voor poort(en): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Foutcode: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-apparaat</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Geen gedeelde apparaten</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 beschikbaar</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Er wordt al een ander USB-apparaat doorgestuurd.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Dit USB-apparaat kan niet worden doorgestuurd.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>USB-doorsturing is niet beschikbaar voor deze host.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Ondersteuning voor USB-doorsturing op de host controleren</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Werk Duduveri bij om USB-doorsturing automatisch in te stellen.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Schakel USB-doorsturing in via de instellingen van Duduveri en start de host opnieuw op.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>USB-doorsturing op de host is niet beschikbaar. Controleer de driver en de instellingen.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Kan USB-doorsturing op de host niet controleren. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-tunnel verbonden. Controleer of het apparaat beschikbaar is op de host.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Loskoppelen</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 draait niet meer op de host.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Start de app opnieuw vanuit de app-lijst van de host om verder te streamen.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Hostbestanden vernieuwen...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Uit voor deze stream</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>De microfoon staat uit voor deze stream. Zet ‘Microfoonstreaming inschakelen’ aan in de instellingen en start de stream opnieuw.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>De microfoon kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Probleem met instellingenbestand %1: %2. Er kon geen kopie worden bewaard voordat het wordt overschreven.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Probleem met instellingenbestand %1: %2. Een kopie van de vorige toestand is bewaard als %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>het bevat een onleesbaar clientcertificaat of een onleesbare clientsleutel</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>het breekt af midden in de hostlijst</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>het kon niet volledig worden gelezen</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>het bevatte host &quot;%1&quot; zonder uuid, die daardoor met geen enkele host overeenkomt; deze is weggelaten, koppel die host opnieuw</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>het bevatte een tweede host met uuid %1; deze is weggelaten</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>het bevatte een onleesbaar certificaat van host &quot;%1&quot;; koppel die host opnieuw</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>het kon niet worden verwerkt</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>bevatte een beschadigde back-up van de hostlijst waarin het certificaat van host ‘%1’ ontbrak; het is uit de lijst behouden</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Randapparaten</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Compatibiliteit en diagnose</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen-ecosysteem</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 hervatten...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 starten...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Starten van %1 mislukt: fout %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controleer je firewall en regels voor port forwarding voor poort(en): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>De internetverbinding van deze pc blokkeert Corvantis. Streamen via internet werkt mogelijk niet zolang je met dit netwerk verbonden bent.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Druk op %1 om je sessie te verbreken</translation>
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
        <translation>USB-doorsturing vereist Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>De configuratie van de USB-tunnel is onvolledig.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>De USB-tunnel is al actief.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Koppel met deze host voordat je USB-apparaten doorstuurt.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Het certificaat van de host is geweigerd: onverwacht certificaat</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Het certificaat van de host is geweigerd: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>De host heeft een ongeldig USB-tunnelantwoord verzonden.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>De host kon USB-doorsturing niet starten.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>De host kon USB-doorsturing niet starten: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>De USB-tunnel werd gesloten voordat de verbinding gereed was.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Verbinding met de lokale USB-service mislukt: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>De verbinding met de host is verbroken: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Time-out bij de verbinding van de USB-tunnel.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>&apos;usbipd state&apos; mislukt (exitcode %1). Vereist usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Kan de uitvoer van &apos;usbipd state&apos; niet verwerken.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd kon niet worden gestart. Vereist usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Delen aangevraagd. Apparatenlijst vernieuwen…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Stoppen met delen aangevraagd. Apparatenlijst vernieuwen…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>De verhoging van rechten is geannuleerd of mislukt.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB-apparaten delen</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Apparaat gewijzigd — loskoppelen en opnieuw delen</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>In gebruik door macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Niet gedeeld</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Open tijdens een stream USB-apparaten in de overlay en selecteer dit apparaat om doorsturen te activeren.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Als delen lukt, open dan USB-apparaten in de overlay en selecteer dit apparaat om doorsturen te activeren.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Een gedeeld apparaat wordt overgenomen door de doorstuurservice en is niet meer beschikbaar op deze computer.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Om een apparaat tijdens een stream terug te krijgen, koppel je het los via het menu USB-apparaten in de streamoverlay of beëindig je de stream. Delen wordt door Corvantis onthouden en vereist geen bevestiging door een beheerder.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Stop met delen om het lokaal terug te krijgen. Delen neemt het apparaat over en vraagt om bevestiging door een beheerder; de toestemming wordt enkele minuten onthouden.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Stop met delen om het terug te krijgen. Delen vereist eenmalig per apparaat bevestiging door een beheerder.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Geen USB-apparaten gevonden.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-apparaat</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stoppen met delen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>De usbipd-service is niet actief. Start de service en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>De USB-doorstuurdriver is niet actief. Start VBoxUSBMon als administrator of start Windows opnieuw op.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Kan de lokale USB-service en -driver niet verifiëren. Controleer de installatie van usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Word lid van onze communitychatgroep</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Pc handmatig toevoegen</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Update beschikbaar voor Corvantis: versie %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Update voorbereiden...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Verbindings-IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Beeldscherminstellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Deze versie van Corvantis is niet geoptimaliseerd voor je pc. Download de &apos;%1&apos;-versie van Corvantis voor de beste streamingprestaties.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis heeft geen werkende hardwareversnelde videodecoder gevonden. Je streamingprestaties kunnen in deze configuratie sterk achteruitgaan.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klik op de knop Help voor meer informatie over het oplossen van dit probleem.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hardwareversnelling werkt niet onder XWayland. Doorgaan onder XWayland kan slechte streamingprestaties veroorzaken. Probeer te starten met QT_QPA_PLATFORM=wayland of schakel over naar X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klik op de knop Help voor meer informatie.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis heeft controllers zonder toewijzing gedetecteerd:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klik op de knop Help voor informatie over het toewijzen van je controllers.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Voer het IP-adres van je host-pc in:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Geen eigen host-pc?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 verhuurt cloudhosts die klaar zijn om te streamen.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Meer informatie</translation>
    </message>
</context>
</TS>
