<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Värskenduste otsimine...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Värskendusi ei õnnestunud otsida.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Saadaval on värskendus: versioon %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Kasutate uusimat versiooni.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfeni avatud lähtekoodiga kogukond</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen on kokku toonud suure kasutajaskonna ja pidanud paljudega neist põhjalikku dialoogi. Sellest laiast päriskasutusest tulnud tagasisidest juhindudes on kogukond kujundanud süsteemse arusaama võrgundusest ja voogedastusest ning loonud pidevalt täiustuva tervikliku lahenduse, mis hõlmab videot, heli, puutetundlikkust, mängupulte, võrku ja mitme seadme kasutust. Ökosüsteem hõlmab lauaarvuteid, Androidi ja Windowsi pihuseadmeid, telereid ja digibokse, projektoreid, VR-seadmeid ja palju muud ning taotleb elegantsemat ja kompromissitut voogedastuskogemust mängimiseks, meediaks, loomiseks ja kaugkoostööks.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi värskendusi</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollimine...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Kontrolli kohe</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Veebisait</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanal</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Vestlusgrupp</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Teata probleemist</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Õiguslik teave</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Litsentsileping</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Kolmandate osapoolte teave</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>See toode kasutab teeki usbipkit (%1), mis on litsentsitud LGPLv3 alusel.</translation>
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
        <translation>Tolvane Duduveri on Harrowfeni ökosüsteemi peamine voogedastusserver, mis paigaldatakse juhitavasse seadmesse. See ühendab Harrowfeni kliendid väga erinevate seadmetega, pakkudes võimsamaid voogedastusvõimalusi mängimiseks, loomiseks, meediaks, kaugjuhtimiseks ja muuks.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Külasta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Pilt ja voogedastus</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Omaloodud hõivetehnoloogia</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Täiustatud WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Täiustatud AMD kodeerimine</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Viilutatud kodeerimine</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Madala latentsusega režiim</translation>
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
        <translation>Sisend ja interaktsioon</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Natiivne puudutus</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Natiivne pliiats</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Täppispuuteplaat</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuaalne hiir</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense&apos;i mängupult</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-haptika</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenüü</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Heli ja koostöö</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Kaasahaarav heli</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Heli-haptika</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Kaugmikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Lõikelaua sünkroonimine</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Kaustade jagamine</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kliendid</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Kliendirakendused toimivad voogedastusserveri juhtpuldina.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Sõbralingid</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Kogukonna täiustatud Androidi klient, mis läheneb teisiti mobiilsisendile, mängupuldi toele ja liidese funktsioonidele.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Esimene HarmonyOS NEXTi jaoks loodud Corvantise klient, mis tõi Corvantise esimesena HarmonyOS-i ja ühildub Harrowfeni ökosüsteemiga.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Virtuaalvõrgu tööriist, mis ühendab Corvantise kliendid avaliku interneti kaudu Duduveri serveritega, kui need pole samas kohtvõrgus.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Välist brauserit pole saadaval.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Kohtvõrk</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Kaugvõrk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Käsitsi</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-võrk</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Muu võrk</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automaatne (vaikimisi)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automaatne valik koos varuvariandiga</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Otsekäivitus</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Käib</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Peidetud</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Jätka mängu</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Käivita mäng</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Sulge mäng</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Otsekäivitus</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Käivitab selle rakenduse kohe, kui hostarvuti valitakse, jättes rakenduste ruudustiku vahele.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Peida mäng</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Peidab selle mängu rakenduste ruudustikust. Peidetud mängudele juurdepääsuks paremklõpsake hostarvutil ja valige %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Jätka mängu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Sulge mäng</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Rakendusi pole</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Selles arvutis ei paista olevat ühtegi rakendust või on mõned rakendused peidetud</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Valige IP-aadress, millega selle arvutiga ühenduda:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Kas soovite kindlasti rakenduse %1 sulgeda? Kogu salvestamata edenemine läheb kaotsi.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Kuvasätted</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Valige kuvar:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-kuvar</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Kuvarite kombineerimise režiim:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotod</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Taust puudub</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Valige tausta stiil</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Valige arvutite loendis kuvatavate juhuslike taustade stiil. Saate seda igal ajal muuta tarkvara sätetes.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Otsustan hiljem</translation>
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
        <translation>Teie arvuti või võrguühenduse jaoks liiga kõrged väärtused võivad põhjustada viivitusi, hakitust või tõrkeid.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Eraldusvõime ja FPS</translation>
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
        <translation>Natiivne</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Natiivne (ilma sälguta)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience ei toeta ametlikult kohandatud eraldusvõimeid, seega ei määra see hostarvuti kuva eraldusvõimet. Peate selle mängus olles käsitsi määrama.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Eraldusvõimed, mida klient või hostarvuti ei toeta, võivad põhjustada voogedastuse tõrkeid.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Sisestage kohandatud eraldusvõime:</translation>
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
        <translation>Kohandatud (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Sisestage kohandatud kaadrisagedus:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Võrk ja stabiilsus</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Need sätted rakenduvad järgmisele voole. Bitikiiruse reguleerimist ja pakettide kao kaitset saab kasutada teineteisest sõltumatult.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Reguleeri bitikiirust automaatselt (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Lubab ühilduval Duduveri hostarvutil võrgu ülekoormuse korral video bitikiirust vähendada, kuni allpool toodud piirini.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Video bitikiiruse piir</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video bitikiirus</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Suurim video bitikiirus, mille ABR võib valida. FEC lisab täiendavat ribalaiust.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Aeglasema ühenduse korral vähendage bitikiirust. Pildikvaliteedi parandamiseks suurendage bitikiirust.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Soovitatav bitikiirus järgib eraldusvõimet ja kaadrisagedust. Väärtuse sisestamisel jääb see fikseerituks.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Valitud väärtus säilib, kui eraldusvõime või kaadrisagedus muutub.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Kasuta soovitatavat bitikiirust (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Pakettide kao kaitse (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Kasutab hostarvuti FEC-sätteid. Nõuab ühilduvat hostarvutit, muidu kasutatakse selle vaikekäitumist.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Palub ühilduval hostarvutil valida liiasus võrgu tagasiside põhjal. Muidu kasutatakse selle vaikekäitumist.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Teie fikseeritud protsent on hostarvuti FEC-sätetest ülimuslik. 0% lülitab FEC-i välja; suuremad väärtused lisavad videoandmetega võrreldes rohkem ribalaiust. Nõuab ühilduvat hostarvutit.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Hostarvuti vaikesäte</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fikseeritud</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Fikseeritud FEC-protsent</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Täiustused</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Video tehisintellektiga täiustamine (GPU ei toeta)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Video tehisintellektiga täiustamine (katseline)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Video tehisintellektiga täiustamine</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Parandab videokvaliteeti GPU tehisintellekti täiustusvõimaluste abil.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>See funktsioon skaleerib tõhusalt üles, vähendab tihendusartefakte ja parandab voogedastatava sisu selgust.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Märkus:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Kui võimalik, veenduge, et GPU draiveri konfiguratsioonis oleksid lubatud sobivad sätted (nt RTX Video täiustus).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-renderdusel on olenevalt kasutatavast GPU-st mitmesuguseid probleeme. Töötame selle kallal, kuid praegu soovitame kasutada mitte-HDR-režiimi.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Pidage meeles, et selle funktsiooni kasutamine akutoitel sülearvutites võib aku märkimisväärselt tühjendada.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Voo eraldusvõime skaala</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Renderdab voo valitud eraldusvõimest madalamalt ja skaleerib selle kliendis üles.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Kaugühenduse väärtused</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Kasutatakse ülaltoodud väärtuste asemel, kui voogedastus toimub interneti kaudu.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Kaugühenduse eraldusvõime</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Kaugühenduse kaadrisagedus</translation>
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
        <translation>Hostarvuti %1 identiteet on pärast sidumist muutunud: see on uuesti installitud või vastab selle aadressil teine arvuti. Uuesti sidumisel usaldatakse selle uut identiteeti.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Arvuti %1 pole seotud. Enne mängude loendi hankimist avage sidumiseks Corvantis.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Arvutiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Sidumine... Sisestage seadmes %2 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Sidumine õnnestus</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 on juba seotud</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ühenduse loomine arvutiga %1 ebaõnnestus</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Arvuti %1 pole seotud. Enne voogedastust avage sidumiseks Corvantis.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ühenduse loomine arvutiga %1 ebaõnnestus</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Rakenduse sulgemine ebaõnnestus, põhjus: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Arvutiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Rakenduse sulgemine...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Arvuti %1 pole seotud. Enne voogedastust avage sidumiseks Corvantis.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ühenduse loomine arvutiga %1 ebaõnnestus</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Rakenduse sulgemine ebaõnnestus, põhjus: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Rakendust %1 ei leitud</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Arvutiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Rakenduste loendi laadimine...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Kas soovite kindlasti rakenduse %1 sulgeda? Kogu salvestamata edenemine läheb kaotsi.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Avatud lähtekoodi ja ühilduvuse teade</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Teame, et avatud lähtekood pole lihtne. Iga funktsioon, iga test, iga vastus ja iga hooldusvärskendus maksab päris inimestele aega ja vaeva. Harrowfen järgib GPLv3-e, et iga kasutaja saaks lähtekoodi hankida, tarkvara mõista, seda vabalt muuta ja neid vabadusi edasi anda.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Vabadus ja vastutus</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Säilitage algsed autoriõiguse ja litsentsi teated.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Märkige selgelt, mida muutsite.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Muudetud või binaarversioonide levitamisel esitage vastav lähtekood, nagu GPLv3 nõuab.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Ärge seadke lisatingimusi, mis piiravad edasist kasutamist, uurimist, muutmist või levitamist.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Me ei toeta rikkumisi</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Tarkvarale, mis kinnitatult rikub GPL-i ja mille levitajad keelduvad rikkumist parandamast, ei paku Harrowfen spetsiaalset ühilduvustööd, soovitusi, reklaami ega komplekti lisamist.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Asi pole konflikti tekitamises. See kaitseb kaastöötajate tööd ja iga kasutaja õigust lähtekoodi hankida, uurida ja muuta.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Kui projekti loa, lähtekoodi kättesaadavuse või litsentsi olekut ei saa veel kontrollida, jääb kogukond ettevaatlikuks ja ootab selle arendajatelt selgitusi. Me ei nimeta ühtegi projekti ilma tõenditeta rikkujaks.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Kogukonnaleping</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfeni kogukonnaruumides on selle tarkvara kasutamine ebaseaduslikuks tegevuseks, mängudes petmiseks, petuprogrammide arendamiseks või levitamiseks või teiste õigusi rikkuvaks käitumiseks keelatud ning see ei saa kogukonna tuge.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Austage avatud lähtekoodi litsentse ja algsete autorite autoriõigusi.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Ärge reklaamige kogukonnas tarkvara, millel on kinnitatud lahendamata litsentsirikkumisi.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Tarkvara jagamisel lisage võimaluse korral selle projekti allikas ja litsentsiteave.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Kasutage, täiustage ja panustage tõeliselt vabadesse ja avatud lähtekoodiga alternatiividesse.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Kui programmi litsentsi olek on ebaselge, küsige enne selle reklaamimist kogukonnalt.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Lõppsõna</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Tarkvaravabadus ei püsi iseenesest. See elab iga arendaja järjekindluse ja iga kasutaja valiku kaudu seda austada ja kaitsta. Täname, et aitate hoida avatud lähtekoodiga kogukonda vabana, läbipaistvana ja külalislahkena ning austate inimesi, kes seda ehitavad.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfeni avatud lähtekoodiga kogukonna hooldajad</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>„%1“ pole hostarvuti aadress.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Sidumine ebaõnnestus. Proovige uuesti.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Hostarvuti pole enam teada.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Teadmata</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Võrgus</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Seotud</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Sidumata</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Pole teatatud</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nimi: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Olek: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiivne aadress: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Sidumisnimi: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Kohalik aadress: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Kaugaadress: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-aadress: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Käsitsi sisestatud aadress: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-aadress: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Sidumise olek: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Töötava mängu ID: %1</translation>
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
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Kuvarežiim</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Täisekraan annab tavaliselt parima jõudluse, kuid ääristeta aken võib paremini toimida selliste funktsioonidega nagu macOS Spaces, Alt+Tab, kuvatõmmise tööriistad, ekraaniülekatted jne.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Täisekraan</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Ääristeta aken</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Aknas</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Soovitatav)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Venita pilti</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Eirab nii kliendi kui ka hostarvuti kuvasuhet, mis on vajalik Half-SBS (Side-By-Side) 3D-signaalide kuvamiseks AR/XR-seadmetes, mis toetavad ainult Full-SBS-i (tavaliselt 1920x1080 silma kohta, st kogueraldusvõime 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Synci väljalülitamine võimaldab kaadrist lühemat renderdusviivitust, kuid võib põhjustada nähtavat pildi rebenemist</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kaadrite ühtlustamine</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kaadrite ühtlustamine vähendab mikrohakitust, viivitades liiga vara saabuvaid kaadreid</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Kaadrite ühtlustamise kasutamiseks lülitage V-Sync sisse.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Luba HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Voog toetab HDR-i, kuid mõned mängud võivad HDR-režiimi lubamiseks vajada hostarvutis HDR-monitori.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Selles arvutis pole HDR-voogedastus toetatud.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR-vorming</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) on standardne HDR-vorming. HLG pakub paremat ühilduvust SDR-kuvaritega, kui HDR pole hostarvutis aktiivne.</translation>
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
        <translation>Corvantis Rq HarmonyOS-ile</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfeni platvormiülene töölauaklient Windowsile, Linuxile, macOS-ile ja Steam Linkile</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfeni Androidi klient telefonidele, tahvelarvutitele, teleritele, autode multimeediaseadmetele ja Meta Questi seadmetele</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfeni natiivne HarmonyOS NEXTi klient telefonidele, tahvelarvutitele ja 2-ühes-seadmetele</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Puutekeskne ja mängupuldisõbralik Quillmere&apos;i klient iPhone&apos;ile ja iPadile</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfeni natiivne macOS-i klient täiustatud HDR-i, heli, lõikelaua ja sisendiga</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Androidi telefon</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Androidi tahvelarvuti</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV-boks</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Androidi autoseade</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS-i telefon</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS-i tahvelarvuti</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-ühes</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Täiustatud HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Nutikas bitikiirus</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Töölauakoostöö</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense&apos;i haptika</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Täpne kaadrisünkroonimine</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Heli-haptika</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenüü</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Natiivne puudutus</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Natiivne pliiats</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Kaugmikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Güroskoobiga sihtimine</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Puutekeskne liides</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Mängupuldisõbralik</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Voosisesed vidinad</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Pildi täiustamine</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Kaasahaarav heli</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Lõikelaua sünkroonimine</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Madala latentsusega sisend</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Külasta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Toetatud platvormid</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Esiletõstetud võimalused</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Ametlikud lingid</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Teave Harrowfeni avatud lähtekoodiga kogukonna kohta</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Aluseks on</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>– et ühendada madala latentsusega voogedastus, täpne sünkroonimine ja terviklik HDR-esitus.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ühendage</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>– üheks sisendteeks mängimiseks, loomiseks ja kaugjuhtimiseks.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Tooge kokku</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>– et laiendada voogedastust meelelahutusest loomingu ja koostööni.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Hostarvuti failid on Exploreris valmis.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Hostarvuti faile pole selle seansi jaoks ühendatud.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Hostarvuti faile ei saanud Exploreris avada.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Failide vastendamise võimalus pole saadaval</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Vigane failide vastendamise VFS-üksuse ID: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Hostarvuti failid on valmis.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Hostarvuti failid on valmis. Mõned suured või liiga sügaval asuvad üksused jäeti vahele.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Hostarvuti failid on Exploreris valmis. Mõned suured või liiga sügaval asuvad üksused jäeti vahele.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Hostarvuti failid pole saadaval.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Hostarvuti failide kohalikku hetktõmmist ei saanud värskendada.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Hostarvuti failide kohalikku hetktõmmist ei saanud luua.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Hostarvuti faile ei saanud kopeerida.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Kohalikku faili ei saanud kirjutada: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantise sisseehitatud hostarvuti failide brauser pole veel saadaval.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Hostarvuti faile ei saa ilma aktiivse hostarvuti seansita ühendada.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Hostarvuti faile ei saa ühendada, kuna kaugfailipuu pole saadaval.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Hostarvuti failide ühendamiseks pole ühtegi pakkujat saadaval.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Failivastenduse protokolli klient pole saadaval</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Jagatud kausta ei leitud</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Kaugüksust ei leitud</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Kausta ei saa lugemiseks avada</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Lugemispide pole avatud</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Kausta ei saa lugeda</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Hostarvuti failide kausta ei saanud avada.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Võimaluste vastus polnud kehtiv JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Hostarvuti aadress, HTTPS-port, sertifikaat või UUID puudub</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Failide vastendamise võimaluse hankimise aeg sai läbi</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Failide vastendamise võimaluse vastus on liiga suur</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Failide vastendamise hostarvuti sertifikaat ei ühti</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Failide vastendamise võimaluse ümbersuunamised pole lubatud</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Võimaluste päring ebaõnnestus, HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Failide vastendamise WebSocketi uuendus lükati tagasi: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Failide vastendamise WebSocketi accept-päis on vigane</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Failide vastendamise WebSocketi uuenduse vastus on liiga suur</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Failide vastendamise WebSocketi uuenduse ootamise aeg sai läbi</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Failide vastendamise võimalus pole saadaval: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Failide vastendamise seansi URL on vigane</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Failide vastendamise TLS-ühenduse avamise aeg sai läbi</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Failide vastendamise WebSocketi uuenduspäringu kirjutamine ebaõnnestus</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Failide vastendamise WebSocketi seanss pole ühendatud</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Failide vastendamise WebSocketi sõnumi kirjutamine ebaõnnestus</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Failide vastendamise RPC on juba pooleli</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Failide vastendamise RPC vastuse ID ei vasta päringule</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Ootamatu failide vastendamise RPC vastus: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>Failide vastendamise RPC tagastas vea</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Toetamata WebSocketi kaadri lipud</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Hostarvutist saadi maskitud WebSocketi kaader</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Ootamatu WebSocketi opkood %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Vigane WebSocketi kaadri pikkus</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocketi kaader on liiga suur</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Vigane WebSocketi juhtkaader</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Hostarvuti sulges WebSocketi</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocketi sõnum on liiga suur</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Ootamatu WebSocketi tekstikaader</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Ootamatu WebSocketi jätkukaader</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocketi tekst polnud kehtiv UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>WebSocketi kaadri ootamise aeg sai läbi</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocketi pongi kirjutamine ebaõnnestus</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocketi vastus polnud kehtiv JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Ootamatu failide vastendamise proovivastus: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Hostarvutis pole ühtegi kausta jagatud. Paremklõpsake hostarvutis kausta ja jagage see Corvantisega.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Hostarvuti failide jagamine on lubatud, kuid pole veel valmis.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Hostarvuti failide jagamine ootab seansiluba. Proovige hetke pärast uuesti.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Pole jagatud</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Hostarvuti failide jagamist ei saanud kontrollida: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Käivitamine</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Hostarvuti failid on valmis. Jagatud kaustad on selles seansis kirjutuskaitstud.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Hostarvuti faile ei saanud avada.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Hostarvuti failidega ei saanud ühendust luua: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Hostarvuti failide juurkausta ei saanud loetleda: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Hostarvuti faile ei saanud ette valmistada.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avatud</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Hostarvuti failid on valmis.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>See hostarvuti ei paku failide jagamist.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Ekraaniklaviatuur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Tühik</translation>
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
        <translation>HDR-heleduse profiil</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Juhib kuva metaandmeid, mida kasutab Tolvane Duduveri virtuaalkuvar.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktiivne</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Kasutamiseks lubage HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Kasuta hostarvuti vaikesätteid</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Tuvasta kliendi kuvar automaatselt</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Määra heledus käsitsi</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Heleduse väärtusi ei saadeta. Tolvane Duduveri kasutab oma seadistatud vaikeväärtusi.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR-kuvar tuvastatakse voo alustamisel. Automaatne tuvastamine on praegu saadaval Windowsis.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Kasutage kalibreeritud väärtusi, kui kuvari tuvastamine pole saadaval või annab ebatäpseid metaandmeid.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Tippheledus</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nitti</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minimaalne heledus</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Täiskaadri heledus</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR-i heledusvahemik</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Tajupõhine PQ-skaala · reguleerimiseks lohistage markereid. Asukohad näitavad HDR-signaali tasemeid, mitte tegelikku ekraani heledust.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR-valge</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ piir</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Täiskaader</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Sisestage väärtused selles järjekorras: minimaalne ≤ täiskaadri ≤ tippheledus.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR pole toetatud</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Kõik rakendused</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Arvuti olek: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Võrgus</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Vali ühenduse IP</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Ärata arvuti</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testi võrku</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Nimeta arvuti ümber</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Kustuta arvuti</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Kuva üksikasjad</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Taustana saab kasutada ainult kohalikke pildifaile</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Valitud pildifail pole saadaval</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Toetamata pildivorming</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Valitud pilti ei saanud dekodeerida</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Vigane taustapildi URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Taustapilt on suurem kui 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Taustaserver tagastas tühja vastuse</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Taustapilti ei saanud laadida. Proovige mõnda teist pilti.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Taustapilti ei saanud dekodeerida</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Taustapilt pole enam saadaval. Värskendage ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Taustapiltide ekspordikausta ei saanud luua</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Faili ei saanud kirjutada</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automaatne (soovitatav)</translation>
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
        <translation>Helisätted</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Helikonfiguratsioon</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 ruumiline heli</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 ruumiline heli</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 ruumiline heli</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Vaigista voogedastuse ajal hostarvuti kõlarid</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Selle sätte rakendumiseks peate käimasoleva mängu taaskäivitama</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Vaigista helivoog, kui Corvantis pole aktiivne aken</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Vaigistab Corvantise heli, kui lahkute voost klahvidega Alt+Tab või klõpsate mõnel teisel aknal.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Luba mikrofoni voogedastus (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Kuvarite kombineerimise režiim</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane kuvajuhtimine</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Hostarvuti sätted</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimeeri mängu sätted voogedastuseks</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Sulge rakendus hostarvutis pärast voo lõpetamist</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Voo lõpetamisel suletakse voogedastatav rakendus või mäng. Kaotate kogu salvestamata edenemise!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Valige taustapilt</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Pildifailid (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Tarkvara sätted</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Akna kuvarežiim</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Valige, kuidas Corvantis rakenduse käivitamisel avaneb.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Aknas</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maksimeeritud</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Täisekraan</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Jäta akna asukoht ja suurus meelde</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Taastab Corvantise järgmisel käivitamisel akna eelmise asukoha ja suuruse.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Taustapilt</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Valige taust, mida kuvatakse arvutite loendis ja rakenduse ühistel lehtedel.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Tausta allikas</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Valige fotod, anime, kohandatud API, kohalik pilt või jätke taust ära.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotod (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Kohandatud API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Kohalik pilt</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Taust puudub</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Tausta tumenduse läbipaistmatus</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Reguleerige taustapiltide tumeda ülekatte läbipaistmatust. 0% jätab pildi selgeks, 100% muudab selle täiesti tumedaks.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>Taustapildi API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Sisestage pildi-API või otsene pildi URL. Tühjaks jätmine taastab valiku Fotod.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Kohalik taustapilt</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Valige JPG-, PNG-, WebP- või BMP-pilt. Tausta asendamiseks võite ka ühe pildi arvutite loendisse lohistada.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Vali pilt</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Taasta vaiketaust</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Tühjendab kohandatud API ja kohaliku pildi ning naaseb valikule Fotod.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Taasta vaikesäte</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Teavitused ja integratsioonid</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Kuva ühenduse kvaliteedi hoiatusi</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Kuva konfiguratsioonihoiatusi</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence&apos;i integratsioon</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Kuvab teie Discordi olekus voogedastatava mängu nime.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Hoia kuvar voogedastuse ajal ärkvel</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Takistab voogedastuse ajal ekraanisäästja käivitumist ja kuvari unerežiimi minekut.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Otsi värskendusi automaatselt</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Otsib rakenduse käivitamisel Corvantise uusi versioone.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Hiir</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimeeri hiir mängude asemel kaugtöölauale</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Võimaldab sujuvat hiirejuhtimist ilma kliendi hiirekursorit hõivamata. Ideaalne kaugtöölaua kasutamiseks, kuid enamikus mängudes ei tööta.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Voogedastuse ajal saate seda lülitada klahvidega Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>MÄRKUS: GeForce Experience&apos;i vea tõttu ei pruugi see valik korralikult töötada, kui hostarvutil on mitu monitori.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Kuva kohalik kursor</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Muudab kliendi hiirekursori voos nähtavaks.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Voogedastuse ajal saate seda lülitada klahvidega Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Vaheta hiire vasak ja parem nupp</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Vaheta Alt- ja Win-klahv</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Pööra hiire kerimissuund ümber</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klaviatuur</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Hõiva süsteemi kiirklahvid</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Võimaldab voogedastuse ajal hõivata kogu süsteemi kiirklahve, nagu Alt+Tab, mida tavaliselt käsitleb kliendi operatsioonisüsteem.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>MÄRKUS: mõnda kiirklahvi, nagu Ctrl+Alt+Del Windowsis, ei saa ükski rakendus, sh Corvantis, kinni püüda.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Hõiverežiim</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Valige, millal süsteemi kiirklahvid hõivatakse.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>täisekraanil</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alati</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Puutesisend</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Kasuta puuteekraani virtuaalse puuteplaadina</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Kui märgitud, toimib puuteekraan puuteplaadina. Kui märkimata, juhib puuteekraan hiirekursorit otse.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Kasuta võimalusel täppispuuteplaadi sisendit</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Saadab ühilduvatele Duduveri hostarvutitele natiivsed mitmikpuute puuteplaadi kontaktid. Toetamata seadmed ja hostarvutid kasutavad selle asemel osutisisendit. Muudatused rakenduvad järgmisele voole.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense&apos;i haptika</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Saadab algse mängu PCM-i USB kaudu ühendatud DualSense&apos;i kanalitele 3 ja 4. Lõpp-punkti kontrollitakse enne ühendamist. Muudatused rakenduvad järgmisele voole.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Võtab vastu kompaktse analüüsitud haptikasignaali ja esitab selle ühendatud mängupuldi vibratsioonimootorite kaudu. Muudatused rakenduvad järgmisele voole.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Füüsiline DualSense (natiivne HD-haptika)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simuleeritud DualSense (analüüsitud vibratsioon)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Mängupuldi sätted</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Vaheta mängupuldi nupud A/B ja X/Y</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Lülitab mängupuldid Nintendo-stiilis nupupaigutusele</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Juhtkangi surnud tsoon</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Eirab sellest protsendist väiksemaid kangi kõrvalekaldeid, nt triiviva kangi kompenseerimiseks. 0% saadab kangi sisendi muutmata kujul.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Mängupult nr 1 alati ühendatud</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Hoiab üht mängupulti alati hostarvutiga ühendatuna, isegi kui sellesse arvutisse pole tegelikult ühtegi mängupulti ühendatud.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Lubage see valik ainult siis, kui voogedastate mängu, mis ei toeta pärast käivitamist ühendatud mängupulte.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Luba mängupuldiga hiire juhtimine nuppu &apos;%1&apos; all hoides</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Kui see on väljas, avab %1 allhoidmine selle asemel voosisese ülekattemenüü.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Töötle mängupuldi sisendit, kui Corvantis on taustal</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Lubab Corvantisel mängupuldi sisendit vastu võtta ka siis, kui see pole aktiivne aken</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Mängupuldi väljumiskombinatsioon</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Vaikimisi)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Valige, milline nupukombinatsioon voogedastusest väljub. Kui vaikimisi kombinatsioon teie seadmes ei tööta, kasutage alternatiive.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Videotöötlus</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodekooder</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Sunni tarkvaraline dekodeerimine</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Sunni riistvaraline dekodeerimine</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderdaja</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Luba YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Sobib töölaua ja paljude tekstidega mängude voogedastuseks, kuid pole soovitatav kiire tempoga mängudele.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Võrk</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Leia kohtvõrgus arvutid automaatselt (soovitatav)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Tuvasta blokeeritud ühendused automaatselt (soovitatav)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Kuva voogedastuse ajal jõudlusstatistikat</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Kuvab voogedastuse ajal voo jõudlusteavet reaalajas.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Voogedastuse ajal saate seda igal ajal lülitada klahvidega %1 või %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Jõudluse ülekate pole Steam Linkis ega Raspberry Pis toetatud.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Ülekattemenüü asukoht</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Kui mängupult on ühendatud, avab %1 allhoidmine samuti menüü, kui see säte pole „Keelatud“ („Mängupuldi hiir“ peab olema väljas).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Ülaserv</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Paremserv</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Vasakserv</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Hõljuv nupp (vaikimisi)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keelatud</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Helihõiveseade puudub. GeForce Experience&apos;i uuesti installimine peaks selle vea lahendama.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Klaviatuuri pole? Ekraaniklaviatuuri avamiseks vajutage %1.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Ülekattemenüü</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Kiirtoimingud</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menüü asukoht</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitikiirus</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Hostarvuti failid</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-seadmed</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktiveeri seade</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Lülita täisekraan</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Mängupuldi hiir</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Sulge Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Jõudlusstatistika</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Hiirerežiim</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Kuva/peida kursor</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimeeri</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Vabasta hiir</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Kleebi lõikelaud</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Kursori ala lukk</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Ülaserv</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Paremserv</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Vasakserv</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Hõljuv nupp</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Keelatud</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skannimine</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Seadmeid ei leitud</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Ühendamine — valige tühistamiseks</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Ühendatud — valige vabastamiseks</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Vabastamine</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Valige aktiveerimiseks</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollimine</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Liiguta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vali</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Kliendi identiteeti ei saanud salvestada asukohta %1; sidumist ei tehta</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Hostarvutite loendit ei saanud salvestada asukohta %1: faili ei saa kirjutada; sidumist ei tehta</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Seotud arvutiga %1, kuid hostarvutite loendit ei saanud salvestada asukohta %2; klient ei tea sellest sidumisest</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Arvutid</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Määratud arvutiga ei saa ühendust luua.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Selle arvuti internetiühendus blokeerib Corvantise. Sellesse võrku ühendatuna ei pruugi voogedastus interneti kaudu töötada.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Võimalike lahenduste nägemiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Arvuti %1 rakenduste loendit ei saa avada.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Arvuti %1 jaoks pole ühenduse IP-aadresse saadaval.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Valige IP-aadress, millega arvutiga %1 ühenduda:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Arvutis %1 olevat GeForce Experience&apos;i versiooni see Corvantise versioon ei toeta. Arvutist %1 voogedastamiseks peate Corvantist värskendama.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Otsimine</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Arvuteid pole</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Arvutite automaatne leidmine on keelatud. Lisage oma arvuti käsitsi.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Kohtvõrgust ühilduvate hostarvutite otsimine...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Arvutite automaatne leidmine pole siin saadaval. Lisage arvuti selle aadressi järgi paremas ülanurgas oleva nupuga Lisa arvuti (+).</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Sisestage hostarvutis %1. See dialoog suletakse, kui sidumine on lõpule viidud.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Kui hostarvutis töötab Duduveri, avage PIN-koodi sisestamiseks Duduveri veebiliides.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Kas soovite kindlasti eemaldada &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Võrgutesti ei saanud teha, sest ükski Corvantise ühenduse testimise server polnud sellest arvutist kättesaadav. Kontrollige internetiühendust või proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>See võrk ei paista Corvantist blokeerivat. Kui ühendamisega on endiselt probleeme, kontrollige arvuti tulemüüri sätteid.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Kui proovite voogedastada interneti kaudu, installige oma mänguarvutisse Corvantis Internet Hosting Tool ja käivitage kaasasolev Internet Streaming Tester, et kontrollida mänguarvuti internetiühendust.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Teie arvuti praegune võrguühendus näib Corvantist blokeerivat. Sellesse võrku ühendatuna ei pruugi voogedastus interneti kaudu töötada.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Järgmised võrgupordid olid blokeeritud:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis testib teie võrguühendust, et teha kindlaks, kas mõni vajalik port on blokeeritud.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>See võib võtta mõne sekundi…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Sisestage selle arvuti uus nimi:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Arvuti %1 ühenduse IP-d ei saanud vahetada.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotod on taastatud.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Kohalikku tausta ei saanud laadida. Fotod on taastatud.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Lohistage korraga üks kohalik pilt.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Taustapildiks määramiseks lohistage siia</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Salvesta taustapilt</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Värskenda taustapilti</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Oodake värskenduste vahel vähemalt 10 sekundit.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Valige salvestuskoht</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Pildifailid (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw pildid (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Pilt salvestati asukohta: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Salvestamine ebaõnnestus: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Salvestamise tulemus</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 lisamine ebaõnnestus: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>selle vastust ei saanud hostarvutina käsitleda</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>see ei saatnud unikaalset ID-d, seega ei saa seda teistest hostidest eristada</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Arvuti PIN-kood ei ühtinud. Proovige uuesti.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Te ei saa siduda, kui hostarvutis töötab veel eelmine seanss. Sulgege käimasolevad mängud või taaskäivitage hostarvuti ja proovige siis uuesti siduda.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Sidumine ebaõnnestus. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Teine sidumiskatse on juba pooleli.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience tagastas vea: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Käimasolevat mängu ei käivitatud sellest arvutist. Peate mängu hostarvutis käsitsi sulgema või kasutama seadet, millest mäng algselt käivitati.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Välist brauserit pole saadaval.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Keskkonna kontrollimine…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP kernelimoodul pole laaditud. Corvantis laadib selle automaatselt, kui jagate seadet.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB-draiver ei tööta. Käivitage VBoxUSBMon administraatorina või taaskäivitage Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Kaasasolevat USB-jagamisteenust ei saanud kontrollida. Installige Corvantis uuesti.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB-jagamiskeskkonda ei saanud kontrollida. Kontrollige usbip-i installi.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB-teenust ja draiverit ei saanud kontrollida. Kontrollige usbipd-win-i installi.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Valmis</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Teenus töötab</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Installitud (v%1). usbipd deemon ei tööta; Corvantis käivitab selle, kui jagate seadet.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Installitud (v%1). usbipd teenus ei tööta.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Kaasasolev USB-jagamisteenus puudub. Installige Corvantis uuesti.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Pole installitud. USB-seadmete jagamiseks on vaja tööriista usbip. Installige oma distributsiooni USB/IP pakett (usbip-utils või linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Pole installitud. USB-seadmete jagamiseks on vaja usbipd-win-i.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB-seadmete edastamine</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Jagage kohalikke mängupulte ja muid välisseadmeid voogedastava hostarvutiga. Edastamine kinnitatakse voo ajal iga seadme jaoks eraldi ja selle saab igal ajal peatada.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Luba USB-seadmete edastamine</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Kui see on väljas, ei otsi ega käivita voogedastus ühtegi USB-edastusteenust.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-jagamisteenus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installi / paranda</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Jagatud seadmed</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Valige, milliseid seadmeid võib voogedastavale hostarvutile edastada. Jagamine võtab seadme selles arvutis üle.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Halda seadmeid…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Seadmete saadavus</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>macOS-i enda hallatavad seadmed – klaviatuurid, hiired, salvestusseadmed ja kaamerad – kuvatakse olekuga „macOS-i kasutuses“ ja neid ei saa ilma administraatori õigusteta jagada.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Jagamise ajal võtab seadme üle USB/IP draiver ja see ei tööta selles arvutis enne, kui selle vabastate. Esimene jagamine küsib administraatori kinnitust; luba jäetakse mõneks minutiks meelde.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Häälsisend</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofoni heli ei liigu USB-edastuse kaudu. Hääle jaoks kasutage voosisest mikrofonifunktsiooni.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB edastamiseks on vaja Windowsi.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Taustapilti ei õnnestunud hankida. Proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Tausta allalaadimise aeg sai läbi</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Vigane Pipw ümbersuunamiste ahel</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Vigane või liiga suur Pipw pilt</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw pilt ületab 20 MiB piiri</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Vigane Pipw ümbersuunamine</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API ei tagastanud pildi ümbersuunamist</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw pilt pole saadaval</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>See taustapilt pole saadaval. Proovige mõnda teist pilti.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Selle installi puhul pole rakendusesisene värskendamine toetatud.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Värskendamine on juba pooleli.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Värskenduse URL on vigane.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Selle väljalaske värskenduspaketti ei leitud.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Värskenduspaketi terviklikkuse teave on vigane.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Praegusesse Corvantise kausta ei saa kirjutada. Teisaldage Corvantis kirjutatavasse asukohta, käivitage see piisavate õigustega või laadige värskendus alla ja installige see käsitsi.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Värskenduse jaoks ei saanud ajutist kausta luua.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Värskenduspaketti ei saanud kettale luua.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Värskenduse allalaadimine...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Värskenduse jaoks pole piisavalt vaba kettaruumi. Vaja on umbes %1 MB vaba ruumi.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Värskenduse jaoks vaba kettaruumi ei saanud kindlaks teha.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Värskenduspaketi kettale kirjutamine ebaõnnestus.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Värskenduse allalaadimine... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Värskenduse allalaadimine... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Värskenduse allalaadimine ebaõnnestus: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Värskenduse kontrollimine...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Värskenduse installerit ei saanud ette valmistada.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Värskendajat ei saanud käivitada.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Värskenduse installimine ja Corvantise taaskäivitamine...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Allalaaditud värskenduspaketti ei saanud kontrollida.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Allalaaditud värskenduspakett ei läbinud terviklikkuse kontrolli.</translation>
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
        <translation>%1 sulgemine...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Järgi hostarvutit</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Kasutab Duduveri hostarvuti sätet seda alistamata.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Toiminguteta režiim</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Saadab toiminguteta režiimi ja säilitab praeguse kuvapaigutuse.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktiveerimisrežiim</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktiveerib valitud kuvari voogedastuseks.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Peamise voogedastuse režiim</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktiveerib valitud kuvari ja määrab selle peamiseks.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Teisese voogedastuse režiim</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Säilitab praeguse peamise kuvari ja kasutab valitud kuvarit teisesena.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Ainukuvari voogedastuse režiim</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Kasutab ainult valitud kuvarit ja keelab teised kuvarid.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valitud</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Vali ühenduse IP</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tüüp: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Hoiatus: seda aadressi pole veel küsitlusega kontrollitud.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>„Automaatne“ kasutab vaikimisi aadressivalikut koos automaatse varuvariandiga. Kindla IP valimine seob ühenduse selle aadressiga.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Hostarvuti lakkas vastamast (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Kontrollige, et see oleks sisse lülitatud ja võrku ühendatud, ning alustage voogu uuesti.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Aeglane ühendus arvutiga
Vähendage bitikiirust</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Halb ühendus arvutiga</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Arvutis %1 olevat GeForce Experience&apos;i versiooni see Corvantise versioon ei toeta. Arvutist %1 voogedastamiseks peate Corvantist värskendama.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Teie valik lubada kaugtöölaua hiirerežiim võib mängudes probleeme tekitada.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Teie valik sundida tarkvaralist dekodeerimist võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, kuna valisite AV1 sundimise ilma GPU toeta. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Teie hostarvuti tarkvara või GPU ei toeta AV1 kodeerimist.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, kuna valisite HEVC sundimise ilma GPU toeta. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Teie hostarvuti ei toeta HEVC kodeerimist.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, kuna valisite H.264 sundimise ilma GPU toeta. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Teie hostarvuti ja klientarvuti ei toeta samu videokodekeid. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Teie kliendi GPU ei toeta H.264 dekodeerimist. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 kodekiga pole HDR toetatud.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Teie hostarvuti ei toeta HDR-voogedastust.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, kuna valisite HDR-i sundimise ilma GPU toeta. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Selle arvuti GPU ei toeta HDR-voogedastuseks AV1 Main10 dekodeerimist.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Selle arvuti GPU ei toeta HDR-voogedastuseks HEVC Main10 dekodeerimist.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Selle arvuti GPU ei toeta HDR-voogedastuseks 10-bitist HEVC või AV1 dekodeerimist.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Teie hostarvuti ja klientarvuti ei toeta samu HDR-videokodekeid.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Teie hostarvuti ei toeta YUV 4:4:4 voogedastust.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Teie hostarvuti ei toeta valitud videokodekiga YUV 4:4:4 voogedastust.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, kuna valisite YUV 4:4:4 sundimise ilma GPU toeta. See võib halvendada voogedastuse jõudlust.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Selle arvuti GPU ei toeta valitud videokodeki YUV 4:4:4 dekodeerimist.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K voogedastuseks on vaja GeForce Experience 3.0 või uuemat.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Praegune heliseade ei toeta valitud ruumilise heli sätet.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Heliseadme avamine ebaõnnestus. Selle seansi ajal heli ei ole.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Ühendatud mängupuldil puudub nupuvastendus ja seda ei saa kasutada. Lahenduse leiate Corvantise abist.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Teie hostarvuti GPU ei toeta voogedastust üle 4K video eraldusvõimetega.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 kodek ei toeta üle 4K video eraldusvõimeid.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Teie kodekivalik ja riistvaralise dekodeerimise sundimise säte ei ühildu. Selle arvuti GPU ei toeta valitud kodeki dekodeerimist.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Teie valikut sundida riistvaralist dekodeerimist ei saa täita, kuna selle arvuti GPU ei toeta riistvaralist dekodeerimist.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Valitud on füüsilise DualSense&apos;i haptika, kuid aktiivset USB DualSense&apos;i neljakanalilist heli lõpp-punkti pole veel leitud. Corvantis jätkab kontrollimist kogu selle voo vältel.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollimine</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitikiirus: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Hostarvuti tagastas vea: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Hostarvuti failijagamise kontrollimine...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Hostarvuti failijagamine pole saadaval.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Hostarvuti failide ettevalmistamine...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Hostarvuti failijagamine pole saadaval. Proovitakse uuesti...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Proovitakse uuesti...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Ettevalmistamine</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Hostarvuti faile ei saanud avada.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avatud</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Hostarvuti failid on valmis.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Hostarvuti failid on valmis, kuid kaust ei avanenud. Kontrollige asukohta %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Videodekoodrit ei saanud lähtestada. Kontrollige voogedastuse sätteid ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Ühendus katkes. Taasühendamine... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Uuesti ühendatud</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Hostarvuti teatas saatuslikust video kodeerimise veast.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Proovige HDR-režiim välja lülitada, voo eraldusvõimet muuta või hostarvuti kuva eraldusvõimet muuta.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Voo käivitamisel tekkis hostarvutis viga.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Veenduge, et hostarvutis poleks avatud DRM-kaitsega sisu. Võite proovida ka hostarvuti taaskäivitada.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Teie võrguühendus ei tööta hästi. Vähendage video bitikiirust või kasutage kiiremat ühendust.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Hostarvutist ei saadud videot.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollige tulemüüri ja pordisuunamise reegleid järgmiste portide jaoks: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Ühendus katkestati</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Veakood: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skannimine</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-seade</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Jagatud seadmeid pole</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Saadaval: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Teist USB-seadet juba edastatakse.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Seda USB-seadet ei saa edastada.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Selle hostarvuti jaoks pole USB-edastus saadaval.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Hostarvuti USB-edastuse toe kontrollimine</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ühendamine</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Automaatse USB-edastuse seadistuse kasutamiseks värskendage Duduverit.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Lubage Duduveri sätetes USB-edastus ja taaskäivitage hostarvuti.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Hostarvuti USB-edastus pole saadaval. Kontrollige selle draiverit ja sätteid.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Hostarvuti USB-edastust ei saanud kontrollida. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-tunnel on ühendatud. Kontrollige seadme saadavust hostarvutis.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Vabastamine</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 ei tööta enam hostis.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Voogedastuse jätkamiseks käivitage see uuesti hosti rakenduste loendist.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Värskendamine</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Hostarvuti failide värskendamine...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Selles voos väljas</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Mikrofon on selles voos väljas. Lülita seadetes sisse „Luba mikrofoni voogedastus“ ja alusta voogu uuesti.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Mikrofoni ei saanud käivitada.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Sättefail %1: %2; enne selle ülekirjutamist ei saanud sellest koopiat säilitada.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Sättefail %1: %2. Selle varasema seisu koopia on säilitatud kui %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>see sisaldab loetamatut kliendi sertifikaati või võtit</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>see katkeb hostarvutite loendi keskel</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>seda ei saanud täielikult lugeda</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>see sisaldas ilma uuid-ta hostarvutit „%1“, mida ei saa ühegi hostarvutiga vastendada; see jäeti välja, siduge see hostarvuti uuesti</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>see sisaldas teist hostarvutit, mille uuid on %1; see jäeti välja</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>see sisaldas hostarvuti „%1“ loetamatut sertifikaati; siduge see hostarvuti uuesti</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>seda ei saanud parsida</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>sisaldas hostide loendi kahjustatud varukoopiat, millest oli kadunud hosti „%1” sertifikaat; see säilitati loendist</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Voogedastus</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Kuvasätted</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Helisätted</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Hostarvuti sätted</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Sisendi sätted</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Mängupuldi sätted</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Välisseadmete sätted</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Ühilduvus ja diagnostika</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Liides</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfeni ökosüsteem</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 jätkamine...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 käivitamine...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 käivitamine ebaõnnestus: viga %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollige tulemüüri ja pordisuunamise reegleid järgmiste portide jaoks: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Selle arvuti internetiühendus blokeerib Corvantise. Sellesse võrku ühendatuna ei pruugi voogedastus interneti kaudu töötada.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Nõuanne:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Seansi katkestamiseks vajutage %1</translation>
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
        <translation>USB edastamiseks on vaja Windowsi.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB-tunneli konfiguratsioon on puudulik.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB-tunnel juba töötab.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Enne USB-seadmete edastamist siduge see hostarvuti.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Hostarvuti sertifikaat lükati tagasi: ootamatu sertifikaat</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Hostarvuti sertifikaat lükati tagasi: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Hostarvuti saatis vigase USB-tunneli vastuse.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Hostarvuti ei saanud USB-edastust käivitada.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Hostarvuti ei saanud USB-edastust käivitada: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB-tunnel suleti enne, kui ühendus oli valmis.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Ühendus kohaliku USB-teenusega nurjus: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Ühendus hostarvutiga katkes: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB-tunneli ühenduse aeg sai läbi.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win pole installitud.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state ebaõnnestus (väljumiskood %1). Vaja on usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>usbipd state väljundit ei saanud parsida.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd-d ei saanud käivitada. Vaja on usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Jagamist taotleti. Seadmete loendi värskendamine…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Jagamise peatamist taotleti. Seadmete loendi värskendamine…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Õiguste tõstmine tühistati või ebaõnnestus.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Jaga USB-seadmeid</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Seade muutus — vabastage ja jagage uuesti</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS-i kasutuses</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Pole ühendatud</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Toetamata</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Kasutuses</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Jagatud</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Pole jagatud</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Voo ajal avage ülekattemenüüs „USB-seadmed“ ja valige see seade, et edastamine aktiveerida.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Kui jagamine õnnestub, avage ülekattemenüüs „USB-seadmed“ ja valige see seade, et edastamine aktiveerida.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Jagatud seadme võtab üle edastusteenus ja see muutub selles arvutis kättesaamatuks.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Seadme taastamiseks voo ajal vabastage see ülekattemenüü jaotises „USB-seadmed“ või lõpetage voog. Corvantis jätab jagamise meelde ja administraatori kinnitust pole vaja.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Kohalikuks taastamiseks peatage jagamine. Jagamine võtab seadme üle ja küsib administraatori kinnitust; luba jäetakse mõneks minutiks meelde.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Taastamiseks peatage jagamine. Jagamine vajab administraatori kinnitust, üks kord seadme kohta.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB-seadmeid ei leitud.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-seade</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Peata jagamine</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaga</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd teenus ei tööta. Käivitage teenus ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB-edastuse draiver ei tööta. Käivitage VBoxUSBMon administraatorina või taaskäivitage Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Kohalikku USB-teenust ja draiverit ei saanud kontrollida. Kontrollige usbipd-win-i installi.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Liituge meie kogukonna vestlusgrupiga</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Lisa arvuti käsitsi</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantise värskendus on saadaval: versioon %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Värskenduse ettevalmistamine...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Ühenduse IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Kuvasätted</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimeeri</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimeeri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>See Corvantise versioon pole teie arvuti jaoks optimeeritud. Parima voogedastuse jõudluse saamiseks laadige alla Corvantise versioon &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis ei tuvastanud ühtegi töötavat riistvarakiirendusega videodekoodrit. Selle konfiguratsiooniga võib voogedastuse jõudlus tõsiselt halveneda.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Selle probleemi lahendamise kohta lisateabe saamiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Riistvaraline kiirendus XWaylandis ei tööta. XWaylandis jätkamine võib voogedastuse jõudlust halvendada. Proovige käivitada sättega QT_QPA_PLATFORM=wayland või lülituge X11-le.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Lisateabe saamiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis tuvastas ilma nupuvastenduseta mängupulte:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Teavet mängupultide nuppude vastendamise kohta saate nuppu Abi klõpsates.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Kas soovite kindlasti väljuda?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Sisestage hostarvuti IP-aadress:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Teil pole oma hostarvutit?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 rendib välja voogedastuseks valmis pilvehostarvuteid.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Lisateave</translation>
    </message>
</context>
</TS>
