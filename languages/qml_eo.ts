<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Serĉante ĝisdatigojn...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Ne eblis serĉi ĝisdatigojn.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Ĝisdatigo disponeblas: versio %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Vi uzas la plej novan version.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Pri</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Malfermitkoda Komunumo Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen kunigis grandan komunumon de uzantoj kaj daŭrigis profundan dialogon kun multaj el ili. Gvidate de tiu vasta reala reago, la komunumo konstruis sisteman komprenon pri retoj kaj fluigado, kaj kompletan solvon por video, sono, tuŝo, ludregiloj, retoj kaj plurapareta uzo, kiu daŭre pliboniĝas. La ekosistemo ampleksas labortablajn komputilojn, porteblajn Android- kaj Windows-aparatojn, televidilojn kaj televidskatolojn, projekciilojn, VR-aparatojn kaj pli, kaj celas pli elegantan, senkompromisan fluigan sperton por ludado, aŭdvidaĵoj, kreado kaj fora kunlaboro.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Serĉi ĝisdatigojn</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrolante...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Kontroli nun</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Retejo</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanalo</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Babilgrupo</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Raporti problemon</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Jura avizo</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Permesila interkonsento</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Avizo pri triaj partioj</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Ĉi tiu produkto uzas usbipkit (%1), permesilitan laŭ LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servilo</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri estas la kerna fluiga servilo de la ekosistemo Harrowfen kaj estas instalata sur la regata aparato. Ĝi konektas Harrowfen-klientojn kun vasta gamo da aparatoj por doni pli fortajn fluigajn kapablojn por ludado, kreado, aŭdvidaĵoj, fora regado kaj pli.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Viziti nun</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Elŝuti</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Bildo kaj fluigado</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Propra kapta teknologio</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Plibonigita WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Plibonigita AMD-kodado</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Tranĉaĵa kodado</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Malaltlatenca reĝimo</translation>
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
        <translation>Enigo kaj interago</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Denaska tuŝo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Denaska skribilo</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Preciza tuŝplato</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuala muso</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Ludregilo DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-haptiko</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenuo</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Sono kaj kunlaboro</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Enmergiga sono</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Sona haptiko</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Fora mikrofono</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sinkronigo de tondujo</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Kunhavigo de dosierujoj</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klientoj</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Klientaj aplikaĵoj funkcias kiel la regilo de la fluiga servilo.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Amikaj ligiloj</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Komunume plibonigita Android-kliento kun alternativa aliro al movebla enigo, subteno de ludregiloj kaj interfacaj funkcioj.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>La unua Corvantis-kliento farita por HarmonyOS NEXT, pioniro de Corvantis ĉe HarmonyOS kaj kongrua kun la ekosistemo Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Virtuala reta ilo, kiu konektas Corvantis-klientojn al Duduveri-serviloj tra la publika interreto, kiam ili ne estas en la sama loka reto.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Neniu ekstera retumilo disponeblas.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Loka reto</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Fora reto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Permana</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-reto</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Alia reto</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Aŭtomata (implicita)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Aŭtomata elekto kun rezervo</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Rekta lanĉo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Rulata</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Kaŝita</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Daŭrigi ludon</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Lanĉi ludon</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ĉesigi ludon</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Rekta lanĉo</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Lanĉi ĉi tiun aplikaĵon tuj kiam la gastiganto estas elektita, preterpasante la kradon de aplikaĵoj.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Kaŝi ludon</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Kaŝi ĉi tiun ludon el la krado de aplikaĵoj. Por atingi kaŝitajn ludojn, dekstre alklaku la gastiganton kaj elektu %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Daŭrigi ludon</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ĉesigi ludon</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Neniu aplikaĵo</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Ŝajnas, ke ĉi tiu komputilo ne havas aplikaĵojn, aŭ kelkaj aplikaĵoj estas kaŝitaj</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Elektu la IP-adreson por konektiĝi al ĉi tiu komputilo:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ĉu vi certe volas ĉesigi %1? Ĉiu nekonservita progreso perdiĝos.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekranaj agordoj</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Elekti ekranon:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Implicita</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-ekrano</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Reĝimo de ekrankombino:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotografio</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Animeo</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sen fono</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Elektu stilon de fono</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Elektu la stilon de la hazardaj fonoj montrataj en la listo de komputiloj. Vi povas ŝanĝi tion iam ajn en Programaj agordoj.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidi poste</translation>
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
        <translation>Tro altaj valoroj por via komputilo aŭ retkonekto povas kaŭzi malfruon, ŝancelojn aŭ erarojn.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Distingivo kaj FPS</translation>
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
        <translation>Denaska</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Denaska (sen la noĉo)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propra</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Propraj distingivoj ne estas oficiale subtenataj de GeForce Experience, do ĝi ne agordos la ekranan distingivon de via gastiganto. Vi devos agordi ĝin permane dum la ludo.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Distingivoj ne subtenataj de via kliento aŭ gastiga komputilo povas kaŭzi fluigajn erarojn.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Enigu propran distingivon:</translation>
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
        <translation>Propra (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Enigu propran kadrorapidon:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Reto kaj stabileco</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Ĉi tiuj agordoj validas por la sekva fluo. Alĝustigo de bitrapido kaj protekto kontraŭ paka perdo uzeblas sendepende.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Aŭtomate alĝustigi bitrapidon (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Permesas al kongrua Duduveri-gastiganto malaltigi la videan bitrapidon kiam la reto estas ŝtopita, ĝis la suba limo.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limo de video-bitrapido</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video-bitrapido</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>La plej alta video-bitrapido, kiun ABR povas elekti. FEC aldonas kroman bendolarĝon.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Malaltigu la bitrapidon ĉe pli malrapidaj konektoj. Altigu la bitrapidon por plibonigi la bildkvaliton.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>La rekomendata bitrapido sekvas distingivon kaj kadrorapidon. Enigo de valoro fiksas ĝin.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Via elektita valoro restas kiam la distingivo aŭ kadrorapido ŝanĝiĝas.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Uzi rekomendatan bitrapidon (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Protekto kontraŭ paka perdo (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Uzi la FEC-agordojn de la gastiganto. Postulas kongruan gastiganton; alie ĝia implicita konduto estas uzata.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Peti kongruan gastiganton elekti redundon laŭ reta reago. Alie ĝia implicita konduto estas uzata.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Via fiksa procento havas prioritaton super la FEC-agordoj de la gastiganto. 0% malŝaltas FEC; pli altaj valoroj aldonas pli da bendolarĝo rilate al la videaj datumoj. Postulas kongruan gastiganton.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Implicita de gastiganto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fiksa</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Fiksa FEC-procento</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Plibonigoj</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI-plibonigo de video (ne subtenata de la GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI-plibonigo de video (eksperimenta)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI-plibonigo de video</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Plibonigu la videokvaliton per la AI-plibonigaj kapabloj de la GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Ĉi tiu funkcio efike pligrandigas, reduktas densigajn artefaktojn kaj plibonigas la klarecon de fluigata enhavo.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Noto:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Se disponeble, certigu, ke taŭgaj agordoj (ekz. RTX Video enhancement) estas ŝaltitaj en la agordo de via GPU-pelilo.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-bildigo havas diversajn problemojn depende de la uzata GPU; ni laboras pri tio, sed nuntempe ni konsilas uzi ne-HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Atentu, ke uzi ĉi tiun funkcion en tekkomputiloj funkciantaj per baterio povas rimarkinde malplenigi la baterion.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Skalo de flua distingivo</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Bildigas la fluon sub la elektita distingivo kaj pligrandigas ĝin ĉe la kliento.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Foraj anstataŭoj</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Uzataj anstataŭ la supraj valoroj dum fluigado tra la interreto.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Fora distingivo</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Fora kadrorapido</translation>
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
        <translation>La identeco de %1 ŝanĝiĝis ekde la parigo: ĝi estis reinstalita, aŭ alia komputilo respondas ĉe ĝia adreso. Reparigo fidos ĝian novan identecon.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Komputilo %1 ne estas parigita. Bonvolu malfermi Corvantis por parigi antaŭ ol preni la liston de ludoj.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Konektiĝante al la komputilo...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parigante... Bonvolu enigi &apos;%1&apos; ĉe %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Parigo sukcese finiĝis</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 jam estas parigita</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ne eblis konektiĝi al %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Komputilo %1 ne estas parigita. Bonvolu malfermi Corvantis por parigi antaŭ fluigado.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ne eblis konektiĝi al %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ĉesigo de la aplikaĵo malsukcesis, kialo: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Konektiĝante al la komputilo...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Ĉesigante la aplikaĵon...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Komputilo %1 ne estas parigita. Bonvolu malfermi Corvantis por parigi antaŭ fluigado.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ne eblis konektiĝi al %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ĉesigo de la aplikaĵo malsukcesis, kialo: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Ne eblis trovi aplikaĵon %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Konektiĝante al la komputilo...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Ŝargante la liston de aplikaĵoj...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ĉu vi certe volas ĉesigi %1? Ĉiu nekonservita progreso perdiĝos.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Avizo pri malfermita kodo kaj kongrueco</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Ni scias, ke malfermita kodo ne estas facila. Ĉiu funkcio, ĉiu testo, ĉiu respondo kaj ĉiu prizorga ĝisdatigo kostas al realaj homoj tempon kaj penon. Harrowfen sekvas GPLv3, por ke ĉiu uzanto povu akiri la fontkodon, kompreni la programaron, libere ŝanĝi ĝin kaj plupasi tiujn liberojn.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Libereco kaj respondeco</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Konservu la originalajn avizojn pri kopirajto kaj permesilo.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Klare indiku, kion vi ŝanĝis.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Dum distribuado de modifitaj aŭ binaraj versioj, provizu la respondan fontkodon, kiel postulas GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Ne trudu kromajn kondiĉojn, kiuj limigas postan uzon, studadon, modifadon aŭ redistribuadon.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Ni ne subtenos malobservojn</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Por programaro, kiu konfirmite malobservas la GPL kaj kies distribuantoj rifuzas korekti la malobservon, Harrowfen ne provizos dediĉitan kongruecan laboron, rekomendojn, reklamadon nek kunpakadon.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Ne temas pri kreado de konflikto. Tio protektas la laboron de kontribuantoj kaj la rajton de ĉiu uzanto akiri, ekzameni kaj modifi la fontkodon.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Se la rajtigo, la disponebleco de fontkodo aŭ la permesila stato de projekto ankoraŭ ne kontroleblas, la komunumo restos singarda kaj bonvenigas klarigojn de ĝiaj programistoj. Ni ne etikedos projekton kiel malobservan sen pruvoj.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Komunuma interkonsento</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>En la komunumaj spacoj de Harrowfen estas malpermesate uzi ĉi tiun programaron por kontraŭleĝaj agadoj, trompado en ludoj, disvolvado aŭ disvastigado de trompiloj, aŭ konduto, kiu lezas la rajtojn de aliaj, kaj tio ne ricevos komunuman subtenon.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respektu malfermitkodajn permesilojn kaj la kopirajtojn de la originalaj aŭtoroj.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Ne reklamu en la komunumo programaron kun konfirmitaj, nesolvitaj permesilaj malobservoj.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Kiam vi kunhavigas programaron, laŭeble inkluzivu ĝian projektan fonton kaj permesilajn informojn.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Uzu, plibonigu kaj kontribuu al vere liberaj kaj malfermitkodaj alternativoj.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Se la permesila stato de programo estas neklara, demandu la komunumon antaŭ ol reklami ĝin.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Fina noto</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Programara libereco ne subtenas sin mem. Ĝi vivas per la persisto de ĉiu programisto kaj la elekto de ĉiu uzanto respekti kaj protekti ĝin. Dankon, ke vi helpas teni la malfermitkodan komunumon libera, travidebla kaj bonveniga, kaj ke vi respektas la homojn, kiuj konstruas ĝin.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Prizorgantoj de la Malfermitkoda Komunumo Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; ne estas adreso de gastiganto.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parigo malsukcesis. Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>La gastiganto ne plu estas konata.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nekonata</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Enreta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Parigita</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Neparigita</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Ne raportita</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nomo: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiva adreso: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Pariga nomo: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Loka adreso: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Fora adreso: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adreso: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Permana adreso: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adreso: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Pariga stato: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID de funkcianta ludo: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-pordo: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Ekrano</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Montra reĝimo</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Plenekrana reĝimo ĝenerale donas la plej bonan rendimenton, sed senbordera fenestro eble funkcias pli bone kun funkcioj kiel macOS Spaces, Alt+Tab, ekrankopiaj iloj, surekranaj surmetoj ktp.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plenekrane</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Senbordera fenestro</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenestre</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Rekomendata)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Etendi la bildon</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignoras la bildproporciojn de kaj la kliento kaj la gastiga komputilo, kio necesas por montri 3D-signalojn Half-SBS (flank-al-flanke) en AR/XR-aparatoj, kiuj subtenas nur Full-SBS (kutime 1920x1080 por ĉiu okulo, do tuta distingivo de 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Malŝalto de V-Sync ebligas bildigan latencon sub unu kadro, sed povas kaŭzi videblan ŝiriĝon</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kadroritmigo</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kadroritmigo reduktas mikroŝancelojn, prokrastante kadrojn, kiuj alvenas tro frue</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Ŝaltu V-Sync por uzi kadroritmigon.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Ŝalti HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>La fluo subtenos HDR, sed kelkaj ludoj eble postulas HDR-ekranon ĉe via gastiga komputilo por ŝalti HDR-reĝimon.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-fluigado ne estas subtenata en ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR-formato</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) estas la norma HDR-formato. HLG donas pli bonan kongruecon kun SDR-ekranoj kiam HDR ne estas aktiva ĉe la gastiganto.</translation>
    </message>
</context>
<context>
    <name>EcosystemPlatformCatalog</name>
    <message>
        <source>PC</source>
        <translation>Komputilo</translation>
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
        <translation>Corvantis Rq por HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>La transplatforma labortabla kliento de Harrowfen por Windows, Linux, macOS kaj Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>La Android-kliento de Harrowfen por telefonoj, tabulkomputiloj, televidiloj, aŭtaj plurmediaj unuoj kaj aparatoj Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>La denaska HarmonyOS NEXT-kliento de Harrowfen por telefonoj, tabulkomputiloj kaj aparatoj 2-en-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Tuŝ-orientita kaj ludregil-amika Quillmere-kliento por iPhone kaj iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>La denaska macOS-kliento de Harrowfen kun plibonigitaj HDR, sono, tondujo kaj enigo</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android-telefono</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android-tabulkomputilo</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / televidskatolo</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android-aŭtounuo</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS-telefono</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS-tabulkomputilo</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-en-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Altnivela HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Inteligenta bitrapido</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Labortabla kunlaboro</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense-haptiko</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Preciza kadra sinkronigo</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Sona haptiko</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenuo</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Denaska tuŝo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Denaska skribilo</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Fora mikrofono</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Giroskopa celado</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Tuŝ-orientita interfaco</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Ludregil-amika</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Fenestraĵoj en la fluo</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Bildplibonigo</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Enmergiga sono</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sinkronigo de tondujo</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Malaltlatenca enigo</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Viziti nun</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Elŝuti</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Subtenataj platformoj</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Elstaraj kapabloj</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Oficialaj ligiloj</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Pri la Malfermitkoda Komunumo Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Konstruita ĉirkaŭ</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>por kombini malaltlatencan fluigadon, precizan sinkronigon kaj ampleksan HDR-prezenton.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kunigas</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>en unu enigan vojon por ludado, kreado kaj fora regado.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Kunportas</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>por etendi fluigadon de distrado al kreado kaj kunlaboro.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>La dosieroj de la gastiganto pretas en Explorer.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>La dosieroj de la gastiganto ne estas surmetitaj por ĉi tiu seanco.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Ne eblis malfermi la dosierojn de la gastiganto en Explorer.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>La kapablo de dosiermapado ne disponeblas</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Nevalida ID de VFS-ero por dosiermapado: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>La dosieroj de la gastiganto pretas.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>La dosieroj de la gastiganto pretas. Kelkaj grandaj aŭ profunde ingitaj eroj estis preterlasitaj.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>La dosieroj de la gastiganto pretas en Explorer. Kelkaj grandaj aŭ profunde ingitaj eroj estis preterlasitaj.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>La dosieroj de la gastiganto ne disponeblas.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Ne eblis refreŝigi la lokan kopion de la dosieroj de la gastiganto.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Ne eblis krei la lokan kopion de la dosieroj de la gastiganto.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>La dosieroj de la gastiganto ne kopieblis.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Ne eblis skribi lokan dosieron: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>La enkonstruita foliumilo de Corvantis por la dosieroj de la gastiganto ankoraŭ ne disponeblas.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>La dosieroj de la gastiganto ne surmeteblas sen aktiva seanco kun la gastiganto.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>La dosieroj de la gastiganto ne surmeteblas, ĉar la fora dosierarbo ne disponeblas.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Neniu surmeta provizanto por la dosieroj de la gastiganto disponeblas.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>La kliento de la dosiermapa protokolo ne disponeblas</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>La kunhavigita dosierujo ne troviĝis</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>La fora ero ne troviĝis</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Ne eblas malfermi dosierujon por legado</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>La lega tenilo ne estas malfermita</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Ne eblas legi dosierujon</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>La dosierujo de la dosieroj de la gastiganto ne malfermeblis.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Kapabla respondo ne estis valida JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Mankas adreso de gastiganto, HTTPS-pordo, atestilo aŭ UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Tempolimo dum akiro de la kapablo de dosiermapado</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Respondo pri la kapablo de dosiermapado estas tro granda</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Atestilo de la gastiganto por dosiermapado ne kongruas</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Alidirektoj de la kapablo de dosiermapado ne estas permesataj</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Kapabla peto malsukcesis kun HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>WebSocket-ĝisdatigo por dosiermapado estis rifuzita: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>WebSocket-kapo accept por dosiermapado estas nevalida</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>WebSocket-ĝisdatiga respondo por dosiermapado estas tro granda</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Tempolimo dum atendado de WebSocket-ĝisdatigo por dosiermapado</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>La kapablo de dosiermapado ne disponeblas: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Seanca URL por dosiermapado estas nevalida</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Tempolimo dum malfermo de TLS-konekto por dosiermapado</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Ne eblis skribi WebSocket-ĝisdatigan peton por dosiermapado</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>WebSocket-seanco por dosiermapado ne estas konektita</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Ne eblis skribi WebSocket-mesaĝon por dosiermapado</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>RPC por dosiermapado jam estas en progreso</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Respondo-ID de RPC por dosiermapado ne kongruas kun la peto</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Neatendita RPC-respondo por dosiermapado: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC por dosiermapado redonis eraron</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Nesubtenataj flagoj de WebSocket-kadro</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Maskita WebSocket-kadro ricevita de la gastiganto</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Neatendita WebSocket-operaciokodo %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Nevalida longo de WebSocket-kadro</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>La WebSocket-kadro estas tro granda</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Nevalida WebSocket-regkadro</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket fermita de la gastiganto</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>La WebSocket-mesaĝo estas tro granda</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Neatendita WebSocket-tekstokadro</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Neatendita WebSocket-daŭrigokadro</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>La WebSocket-teksto ne estis valida UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Tempolimo dum atendado de WebSocket-kadro</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Malsukcesis sendi WebSocket-pong</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>La WebSocket-respondo ne estis valida JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Neatendita respondo de testo de dosiermapado: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Neniu dosierujo de la gastiganto estas kunhavigita. En la gastiga komputilo, dekstre alklaku dosierujon kaj kunhavigu ĝin kun Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Dosierkunhavigo de la gastiganto estas ŝaltita, sed ankoraŭ ne preta.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Dosierkunhavigo de la gastiganto atendas seancan ĵetonon. Reprovu post momento.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Ne kunhavigita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eraro</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Ne eblis kontroli la dosierkunhavigon de la gastiganto: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startante</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reprovi</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Preta</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>La dosieroj de la gastiganto pretas. Kunhavigitaj dosierujoj estas nurlegaj en ĉi tiu seanco.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>La dosieroj de la gastiganto ne malfermeblis.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Ne eblis konekti la dosierojn de la gastiganto: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Ne eblis listigi la radikon de la dosieroj de la gastiganto: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>La dosieroj de la gastiganto ne prepareblis.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermita</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>La dosieroj de la gastiganto pretas.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedisponebla</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Ĉi tiu gastiganto ne proponas dosierkunhavigon.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Surekrana klavaro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spaco</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroklavo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR-profilo de heleco</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Regas la ekranajn metadatumojn uzatajn de la virtuala ekrano de Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktiva</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Ŝaltu HDR por uzi</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Uzi implicitajn valorojn de la gastiganto</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Aŭtomate detekti la klientan ekranon</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Agordi helecon permane</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Neniuj helecaj valoroj estas sendataj. Tolvane Duduveri uzos siajn agorditajn implicitajn valorojn.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>La HDR-ekrano estas detektata kiam fluigado komenciĝas. Aŭtomata detekto nun disponeblas en Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Uzu kalibritajn valorojn kiam ekrana detekto ne disponeblas aŭ raportas malprecizajn metadatumojn.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Pinta heleco</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nitoj</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minimuma heleco</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Plenkadra heleco</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR-gamo de lumeco</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Percepta PQ-skalo · trenu la markilojn por alĝustigi. La pozicioj montras nivelojn de la HDR-signalo, ne la realan helecon de la ekrano.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR-blanko</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ-limo</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Plena kadro</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pinto</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Enigu la valorojn en ĉi tiu ordo: minimuma ≤ plenkadra ≤ pinta heleco.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR ne subtenata</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Vidi ĉiujn aplikaĵojn</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Stato de komputilo: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Enreta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Elekti konektan IP-adreson</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Veki komputilon</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testi reton</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Renomi komputilon</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Forigi komputilon</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Vidi detalojn</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Nur lokaj bilddosieroj uzeblas kiel fonoj</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>La elektita bilddosiero ne disponeblas</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nesubtenata bildformato</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Ne eblis malkodi la elektitan bildon</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Nevalida URL de fonbildo</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>La fonbildo estas pli granda ol 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>La fona servilo redonis malplenan respondon</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Ne eblis ŝargi la fonbildon. Bonvolu provi alian bildon.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Ne eblis malkodi la fonbildon</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>La fonbildo ne plu disponeblas. Bonvolu refreŝigi ĝin kaj reprovi.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Ne eblis krei la eksportan dosierujon por fonoj</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Ne eblis skribi la dosieron</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Aŭtomata (rekomendata)</translation>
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
        <translation>Videokodeko</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Sonaj agordoj</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Sona agordo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 ĉirkaŭsono</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 ĉirkaŭsono</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 ĉirkaŭsono</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Silentigi la laŭtparolilojn de la gastiga komputilo dum fluigado</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Vi devas restartigi ĉiun nun ludatan ludon por ke ĉi tiu agordo efiku</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Silentigi la sonfluon kiam Corvantis ne estas la aktiva fenestro</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Silentigas la sonon de Corvantis kiam vi forlasas la fluon per Alt+Tab aŭ alklakas alian fenestron.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Ŝalti fluigadon de mikrofono (testo)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Reĝimo de ekrankombino</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Ekranregado de Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Gastigantaj agordoj</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimumigi ludajn agordojn por fluigado</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Ĉesigi la aplikaĵon en la gastiga komputilo post fino de la fluo</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Tio fermos la aplikaĵon aŭ ludon, kiun vi fluigas, kiam vi finos la fluon. Vi perdos ĉiun nekonservitan progreson!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Elektu fonbildon</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Bilddosieroj (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Programaj agordoj</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Montra reĝimo de fenestro</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Elektu kiel Corvantis malfermiĝas kiam la aplikaĵo startas.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenestre</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maksimumigite</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plenekrane</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Memori pozicion kaj grandon de la fenestro</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Restarigi la antaŭan pozicion kaj grandon de la fenestro la sekvan fojon kiam Corvantis startas.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Fonbildo</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Elektu la fonon montratan en la listo de komputiloj kaj en komunaj aplikaĵaj paĝoj.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Fonto de fono</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Elektu fotografion, animeon, propran API-on, lokan bildon aŭ neniun fonon.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotografio (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Animeo (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Propra API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Loka bildo</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sen fono</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Opakeco de la fona surmeto</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Alĝustigu la opakecon de la malhela surmeto sur fonbildoj. 0% lasas la bildon klara; 100% igas ĝin tute malhela.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API de fonbildoj</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Enigu bildan API-on aŭ rektan URL de bildo. Malplena kampo restarigas Fotografion.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Loka fonbildo</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Elektu bildon JPG, PNG, WebP aŭ BMP. Vi ankaŭ povas treni unu bildon sur la liston de komputiloj por anstataŭigi la fonon.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Elekti bildon</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Restarigi implicitan fonon</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Forviŝi la propran API-on kaj lokan bildon, kaj reveni al Fotografio.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restarigi implicitan</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Sciigoj kaj integriĝoj</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Montri avertojn pri konekta kvalito</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Montri avertojn pri agordo</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integriĝo kun Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Ĝisdatigas vian Discord-staton por montri la nomon de la ludo, kiun vi fluigas.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Teni la ekranon veka dum fluigado</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Malhelpas ke la ekrankurteno startu aŭ ke la ekrano dormu dum fluigado.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Aŭtomate serĉi ĝisdatigojn</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Serĉi novajn versiojn de Corvantis kiam la aplikaĵo startas.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muso</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimumigi la muson por fora labortablo anstataŭ ludoj</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Tio ebligas senĝenan musregadon sen kapti la muskursoron de la kliento. Ĝi idealas por fora labortablo, sed ne funkcios en plej multaj ludoj.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Vi povas baskuligi tion dum fluigado per Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTO: Pro cimo en GeForce Experience, ĉi tiu opcio eble ne funkcios ĝuste se via gastiga komputilo havas plurajn ekranojn.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Montri lokan kursoron</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Tio igas la muskursoron de la kliento videbla en la fluo.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Vi povas baskuligi tion dum fluigado per Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Interŝanĝi maldekstran kaj dekstran musbutonojn</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Interŝanĝi klavojn Alt kaj Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inversigi la rulumdirekton de la muso</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavaro</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Kapti sistemajn klavkombinojn</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Tio ebligas kapti tutsistemajn klavkombinojn kiel Alt+Tab, kiujn kutime traktus la operaciumo de la kliento dum fluigado.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>NOTO: Iuj klavkombinoj, kiel Ctrl+Alt+Del en Windows, ne estas kapteblaj de iu ajn aplikaĵo, inkluzive de Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Kapta reĝimo</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Elektu kiam sistemaj klavkombinoj estas kaptataj.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>plenekrane</translation>
    </message>
    <message>
        <source>always</source>
        <translation>ĉiam</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Tuŝa enigo</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Uzi la tuŝekranon kiel virtualan tuŝplaton</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Se markita, la tuŝekrano funkcias kiel tuŝplato. Se nemarkita, la tuŝekrano rekte regas la muskursoron.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Uzi precizan tuŝplatan enigon se disponeble</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Sendas denaskajn plurtuŝajn kontaktojn de tuŝplato al kongruaj Duduveri-gastigantoj. Nesubtenataj aparatoj kaj gastigantoj uzas montrilan enigon anstataŭe. Ŝanĝoj validas por la sekva fluo.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense-haptiko</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Sendas la originalan PCM al kanaloj 3 kaj 4 de USB-konektita DualSense. La finpunkto estas kontrolata antaŭ konektiĝo. Ŝanĝoj validas por la sekva fluo.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Ricevas kompaktan, analizitan haptikan signalon kaj ludas ĝin per la vibromotoroj de la konektita ludregilo. Ŝanĝoj validas por la sekva fluo.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fizika DualSense (denaska HD-haptiko)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simulita DualSense (analizita vibrado)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ludregilaj agordoj</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Interŝanĝi la butonojn A/B kaj X/Y de ludregiloj</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Tio ŝanĝas ludregilojn al butonaranĝo laŭ Nintendo-stilo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Morta zono de stirstango</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignoras stirstangajn deklinojn sub ĉi tiu procento, ekz. por kompensi drivantan stirstangon. 0% sendas stirstangan enigon nemodifita.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Devigi ludregilon n-ro 1 ĉiam konektita</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Devigas unu ludregilon resti ĉiam konektita al la gastiganto, eĉ se neniu ludregilo vere estas konektita al ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Ŝaltu ĉi tiun opcion nur kiam vi fluigas ludon, kiu ne subtenas ludregilojn konektitajn post la starto.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Ŝalti musregadon per ludregiloj tenante la butonon &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Dum tio estas malŝaltita, teni %1 anstataŭe malfermas la surmetan menuon en la fluo.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Trakti ludregilan enigon kiam Corvantis estas fone</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permesas al Corvantis kapti ludregilan enigon eĉ se ĝi ne estas la fokusita fenestro</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Ludregila kombino por eliri</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Implicita)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Elektu kiu butonkombino finas la fluigadon. Uzu alternativojn se la implicita ne funkcias en via aparato.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Videa dukto</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videomalkodilo</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Devigi programaran malkodadon</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Devigi aparataran malkodadon</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Bildigilo</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Ŝalti YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Taŭga por fluigi labortablon kaj tekstoriĉajn ludojn, sed ne rekomendata por rapidaj ludoj.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Aŭtomate trovi komputilojn en la loka reto (rekomendata)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Aŭtomate detekti blokitajn konektojn (rekomendata)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnozo</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Montri rendimentajn statistikojn dum fluigado</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Montri realtempajn informojn pri la rendimento de la fluo dum fluigado.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Vi povas baskuligi ĝin iam ajn dum fluigado per %1 aŭ %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>La rendimenta surmeto ne estas subtenata en Steam Link aŭ Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Pozicio de la surmeta menuo</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Kun konektita ludregilo, teni %1 ankaŭ malfermas la menuon dum tio ne estas Malŝaltita (postulas, ke Ludregila muso estu malŝaltita).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Supra rando</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Dekstra rando</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Maldekstra rando</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Ŝveba butono (implicita)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Malŝaltita</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Mankas sonkapta aparato. Reinstalo de GeForce Experience devus solvi ĉi tiun eraron.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Ĉu neniu klavaro? Premu %1 por malfermi la surekranan klavaron.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Surmeta menuo</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Rapidaj agoj</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Pozicio de menuo</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrapido</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Gastigantaj dosieroj</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-aparatoj</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktivigi aparaton</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Baskuligi plenekranon</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofono</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Ludregila muso</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Malkonekti</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Eliri el Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Rendimentaj statistikoj</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Musa reĝimo</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Montri/kaŝi kursoron</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimumigi</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Liberigi la muson</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Alglui tondujon</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Ŝlosi montrilon en regiono</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Supra rando</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Dekstra rando</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Maldekstra rando</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Ŝveba butono</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Malŝaltita</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Serĉante</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Neniu aparato trovita</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Konektiĝante — elektu por nuligi</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Konektita — elektu por liberigi</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Liberigante</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Elektu por aktivigi</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrolante</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedisponebla</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movi</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elekti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reen</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>La klienta identeco ne konserveblis en %1; ne parigante</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>La listo de gastigantoj ne konserveblis en %1: la dosiero ne skribeblas; ne parigante</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Parigita kun %1, sed la listo de gastigantoj ne konserveblis en %2; la kliento ne scios pri la parigo</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Komputiloj</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Ne eblas konektiĝi al la indikita komputilo.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La interreta konekto de ĉi tiu komputilo blokas Corvantis. Fluigado tra la interreto eble ne funkcios dum konekto al ĉi tiu reto.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Alklaku la butonon Helpo por eblaj solvoj.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Ne eblas malfermi la liston de aplikaĵoj de %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Neniu konekta IP-adreso disponeblas por %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Elektu la IP-adreson por konektiĝi al %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>La versio de GeForce Experience en %1 ne estas subtenata de ĉi tiu versio de Corvantis. Vi devas ĝisdatigi Corvantis por fluigi el %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Serĉante</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Neniu komputilo</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Aŭtomata trovado de komputiloj estas malŝaltita. Aldonu vian komputilon permane.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Serĉante kongruajn gastigantojn en via loka reto...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Aŭtomata trovado de komputiloj ne disponeblas ĉi tie. Aldonu vian komputilon per ĝia adreso per la butono Aldoni komputilon (+) supre dekstre.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Bonvolu enigi %1 en via gastiga komputilo. Ĉi tiu dialogo fermiĝos kiam la parigo finiĝos.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Se via gastiga komputilo rulas Duduveri, iru al la retinterfaco de Duduveri por enigi la PIN-kodon.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Ĉu vi certe volas forigi &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>La reta testo ne eblis, ĉar neniu el la konektotestaj serviloj de Corvantis estis atingebla de ĉi tiu komputilo. Kontrolu vian interretan konekton aŭ reprovu poste.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Ĉi tiu reto ŝajne ne blokas Corvantis. Se vi ankoraŭ havas problemojn konektiĝi, kontrolu la fajroŝirmilajn agordojn de via komputilo.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Se vi provas fluigi tra la interreto, instalu la Corvantis Internet Hosting Tool en via luda komputilo kaj rulu la inkluzivitan Internet Streaming Tester por kontroli la interretan konekton de via luda komputilo.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La nuna retkonekto de via komputilo ŝajne blokas Corvantis. Fluigado tra la interreto eble ne funkcios dum konekto al ĉi tiu reto.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>La jenaj retaj pordoj estis blokitaj:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis testas vian retkonekton por determini ĉu iuj necesaj pordoj estas blokitaj.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Tio povas daŭri kelkajn sekundojn…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Enigu la novan nomon de ĉi tiu komputilo:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Ne eblas ŝanĝi la konektan IP-adreson de %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografio estis restarigita.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>La loka fono ne ŝargeblis. Fotografio estis restarigita.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Demetu po unu lokan bildon.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Demetu por agordi fonbildon</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Konservi fonbildon</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Refreŝigi fonbildon</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Bonvolu atendi almenaŭ 10 sekundojn inter refreŝigoj.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Elektu kien konservi</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Bilddosieroj (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw-bildoj (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Bildo konservita en: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Konservo malsukcesis: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Rezulto de konservo</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 ne aldoneblis: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>ĝia respondo ne estis akceptebla kiel gastiganto</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>ĝi sendis neniun unikan identigilon, do ĝi ne distingeblas de aliaj gastigantoj</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>La PIN-kodo de la komputilo ne kongruis. Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Vi ne povas parigi dum antaŭa seanco ankoraŭ funkcias en la gastiga komputilo. Ĉesigu ĉiujn funkciantajn ludojn aŭ restartigu la gastigan komputilon, poste reprovu la parigon.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parigo malsukcesis. Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Alia pariga provo jam estas en progreso.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience redonis eraron: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>La funkcianta ludo ne estis lanĉita de ĉi tiu komputilo. Vi devas ĉesigi la ludon permane en la gastiga komputilo aŭ uzi la aparaton, kiu origine lanĉis la ludon.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Neniu ekstera retumilo disponeblas.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Kontrolante la medion…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>La kerna modulo USB/IP ne estas ŝargita. Corvantis aŭtomate ŝargas ĝin kiam vi kunhavigas aparaton.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>La USB-pelilo ne funkcias. Startigu VBoxUSBMon kiel administranto, aŭ restartigu Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Ne eblis kontroli la kunliveritan USB-kunhavigan servon. Reinstalu Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Ne eblis kontroli la USB-kunhavigan medion. Kontrolu la instalon de usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Ne eblis kontroli la USB-servon kaj pelilon. Kontrolu la instalon de usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Preta</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Servo funkcias</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Instalita (v%1). La demono usbipd ne funkcias; Corvantis startigas ĝin kiam vi kunhavigas aparaton.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Instalita (v%1). La servo usbipd ne funkcias.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>La kunliverita USB-kunhaviga servo mankas. Reinstalu Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Ne instalita. La ilo usbip necesas por kunhavigi USB-aparatojn. Instalu la USB/IP-pakon de via distribuaĵo (usbip-utils aŭ linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Ne instalita. usbipd-win necesas por kunhavigi USB-aparatojn.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Plusendo de USB-aparatoj</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Kunhavigu lokajn ludregilojn kaj aliajn ekstercentrajn aparatojn kun la fluiga gastiganto. Plusendo estas konfirmata por ĉiu aparato dum fluo kaj haltigeblas iam ajn.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Ŝalti plusendon de USB-aparatoj</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Se malŝaltita, fluigado nek serĉos nek startigos iun ajn USB-plusendan servon.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-kunhaviga servo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refreŝigi</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Instali / Ripari</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Kunhavigitaj aparatoj</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Elektu kiuj aparatoj plusendeblas al la fluiga gastiganto. Kunhavigo transprenas la aparaton en ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Administri aparatojn…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Disponebleco de aparatoj</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Aparatoj administrataj de macOS mem — klavaroj, musoj, konservejoj kaj kameraoj — aperas kiel &quot;Uzata de macOS&quot; kaj ne kunhavigeblas sen administranta aliro.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Dum aparato estas kunhavigita, la USB/IP-pelilo transprenas ĝin kaj ĝi ĉesas funkcii en ĉi tiu komputilo ĝis vi liberigos ĝin. La unua kunhavigo petas konfirmon de administranto; la rajtigo estas memorata dum kelkaj minutoj.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Voĉa enigo</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofona sono ne trairas USB-plusendon. Uzu la mikrofonan funkcion de la fluo por voĉo.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB-plusendado bezonas Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Ne eblis akiri fonbildon. Bonvolu reprovi poste.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Tempolimo dum elŝuto de fono</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Nevalida alidirekta ĉeno de Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Nevalida aŭ tro granda Pipw-bildo</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw-bildo superas la limon de 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Nevalida alidirekto de Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>La Pipw-API ne redonis bildan alidirekton</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw-bildo ne disponeblas</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Ĉi tiu fonbildo ne disponeblas. Bonvolu provi alian bildon.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Enaplikaĵa ĝisdatigo ne estas subtenata por ĉi tiu instalaĵo.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Ĝisdatigo jam estas en progreso.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>La ĝisdatiga URL estas nevalida.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>La ĝisdatiga pako ne troviĝis por ĉi tiu eldono.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>La ĝisdatiga pako havas nevalidajn integrecajn informojn.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>La nuna dosierujo de Corvantis ne estas skribebla. Movu Corvantis al skribebla loko, rulu ĝin kun sufiĉaj permesoj, aŭ elŝutu kaj instalu la ĝisdatigon permane.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Ne eblas krei provizoran dosierujon por la ĝisdatigo.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Ne eblas krei la ĝisdatigan pakon sur disko.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Elŝutante ĝisdatigon...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Ne sufiĉas libera diskospaco por la ĝisdatigo. Necesas ĉirkaŭ %1 MB da libera spaco.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Ne eblas determini la liberan diskospacon por la ĝisdatigo.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Malsukcesis skribi la ĝisdatigan pakon al disko.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Elŝutante ĝisdatigon... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Elŝutante ĝisdatigon... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Elŝuto de la ĝisdatigo malsukcesis: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Kontrolante ĝisdatigon...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Ne eblas prepari la ĝisdatigan instalilon.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Ne eblas lanĉi la ĝisdatigilon.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Instalante ĝisdatigon kaj restartigante Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Ne eblas kontroli la elŝutitan ĝisdatigan pakon.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>La elŝutita ĝisdatiga pako malsukcesis la integrecan kontrolon.</translation>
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
        <translation>Ĉesigante %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Sekvi gastiganton</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Uzi la agordon de la Duduveri-gastiganto sen superregi ĝin.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Senaga reĝimo</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Sendi senagan reĝimon kaj konservi la nunan ekranaranĝon.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktiviga reĝimo</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktivigi la elektitan ekranon por fluigado.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Ĉefa fluiga reĝimo</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktivigi la elektitan ekranon kaj agordi ĝin kiel ĉefan.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Duaranga fluiga reĝimo</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Konservi la nunan ĉefan ekranon kaj uzi la elektitan ekranon kiel duarangan.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Ekskluziva fluiga reĝimo</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Uzi nur la elektitan ekranon kaj malŝalti la aliajn ekranojn.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Elektita</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Elekti konektan IP-adreson</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Averto: ĉi tiu adreso ankoraŭ ne estis kontrolita per sondado.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Aŭtomata&quot; uzas la implicitan adreselekton kun aŭtomata rezervo. Elekto de specifa IP fiksas la konekton al tiu adreso.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>La gastiganto ĉesis respondi (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Kontrolu, ke ĝi estas ŝaltita kaj konektita al la reto, poste rekomencu la fluon.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Malrapida konekto al la komputilo
Malaltigu vian bitrapidon</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Malbona konekto al la komputilo</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>La versio de GeForce Experience en %1 ne estas subtenata de ĉi tiu versio de Corvantis. Vi devas ĝisdatigi Corvantis por fluigi el %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Via elekto ŝalti la musreĝimon por fora labortablo povas kaŭzi problemojn en ludoj.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Via agorda elekto devigi programaran malkodadon povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis AV1 sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Via gastiga programaro aŭ GPU ne subtenas AV1-kodadon.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis HEVC sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Via gastiga komputilo ne subtenas HEVC-kodadon.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis H.264 sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Via gastiga komputilo kaj klienta komputilo ne subtenas la samajn videokodekojn. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Via klienta GPU ne subtenas H.264-malkodadon. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR ne estas subtenata per la kodeko H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Via gastiga komputilo ne subtenas HDR-fluigadon.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis HDR sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas AV1 Main10-malkodadon por HDR-fluigado.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas HEVC Main10-malkodadon por HDR-fluigado.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas 10-bitan HEVC- aŭ AV1-malkodadon por HDR-fluigado.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Via gastiga komputilo kaj klienta komputilo ne subtenas la samajn HDR-videokodekojn.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Via gastiga komputilo ne subtenas YUV 4:4:4-fluigadon.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Via gastiga komputilo ne subtenas YUV 4:4:4-fluigadon por la elektita videokodeko.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis YUV 4:4:4 sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas YUV 4:4:4-malkodadon por la elektita videokodeko.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 aŭ pli nova necesas por 4K-fluigado.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Via elektita ĉirkaŭsona agordo ne estas subtenata de la nuna sonaparato.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Ne eblis malfermi la sonaparaton. Sono ne disponeblos dum ĉi tiu seanco.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Konektita ludregilo ne havas mapadon kaj ne estos uzebla. Vizitu la helpon de Corvantis por solvi tion.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>La GPU de via gastiga komputilo ne subtenas fluigadon de videaj distingivoj super 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videaj distingivoj super 4K ne estas subtenataj de la kodeko H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Via kodeka elekto kaj la agordo devigi aparataran malkodadon ne kongruas. La GPU de ĉi tiu komputilo ne subtenas malkodadon de via elektita kodeko.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Via elekto devigi aparataran malkodadon ne plenumeblas, ĉar la GPU de ĉi tiu komputilo ne subtenas aparataran malkodadon.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Fizika DualSense-haptiko estis elektita, sed ankoraŭ neniu aktiva kvarkanala sona finpunkto de USB-DualSense troviĝis. Corvantis daŭre kontrolos dum ĉi tiu fluo.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrolante</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitrapido: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>La gastiganto redonis eraron: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Kontrolante dosierkunhavigon de la gastiganto...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedisponebla</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Dosierkunhavigo de la gastiganto ne disponeblas.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Preparante la dosierojn de la gastiganto...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Dosierkunhavigo de la gastiganto ne disponeblas. Reprovante...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Reprovante...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparante</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eraro</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>La dosieroj de la gastiganto ne malfermeblis.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermita</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>La dosieroj de la gastiganto pretas.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>La dosieroj de la gastiganto pretas, sed la dosierujo ne malfermiĝis. Kontrolu %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Ne eblas pravalorizi la videomalkodilon. Bonvolu kontroli viajn fluigajn agordojn kaj reprovi.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Konekto interrompita. Rekonektiĝante... (%1s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Rekonektita</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>La gastiga komputilo raportis fatalan eraron de videokodado.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Provu malŝalti la HDR-reĝimon, ŝanĝi la fluigan distingivon aŭ ŝanĝi la ekranan distingivon de via gastiga komputilo.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Io fiaskis en via gastiga komputilo dum la komenco de la fluo.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Certigu, ke neniu DRM-protektita enhavo estas malfermita en via gastiga komputilo. Vi ankaŭ povas provi restartigi la gastigan komputilon.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Via retkonekto ne funkcias sufiĉe bone. Malaltigu la agordon de videa bitrapido aŭ provu pli rapidan konekton.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Neniu video ricevita de la gastiganto.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrolu vian fajroŝirmilon kaj la regulojn pri pordoplusendo por la pordo(j): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Konekto ĉesigita</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Erarkodo: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Serĉante</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-aparato</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Neniuj kunhavigitaj aparatoj</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Disponeblaj: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Alia USB-aparato jam estas plusendata.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Ĉi tiu USB-aparato ne plusendeblas.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>USB-plusendo ne disponeblas por ĉi tiu gastiganto.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Kontrolante la subtenon de la gastiganto por USB-plusendo</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Konektiĝante</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Ĝisdatigu Duduveri por uzi aŭtomatan agordon de USB-plusendo.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Ŝaltu USB-plusendon en la agordoj de Duduveri kaj restartigu la gastiganton.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>USB-plusendo de la gastiganto ne disponeblas. Kontrolu ĝian pelilon kaj agordojn.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Ne eblis kontroli la USB-plusendon de la gastiganto. Reprovu.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Konektita</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-tunelo konektita. Kontrolu la disponeblecon de la aparato ĉe la gastiganto.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Liberigante</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 ne plu funkcias ĉe la gastiganto.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Lanĉu ĝin denove el la aplikaĵlisto de la gastiganto por daŭrigi la elsendfluon.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Refreŝigante</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Refreŝigante la dosierojn de la gastiganto...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Malŝaltita por ĉi tiu fluo</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>La mikrofono estas malŝaltita por ĉi tiu fluo. Ŝaltu „Ŝalti fluigadon de mikrofono“ en la agordoj, poste rekomencu la fluon.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>La mikrofono ne lanĉeblis.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>La agorda dosiero %1 %2, kaj neniu kopio de ĝi konserveblis antaŭ ol ĝi estos anstataŭigita.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>La agorda dosiero %1 %2. Kopio de ĝi, kia ĝi estis, estas konservita kiel %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>enhavas nelegeblan klientan atestilon aŭ ŝlosilon</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>estis tranĉita meze de sia listo de gastigantoj</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>ne povis esti legita komplete</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>enhavis la gastiganton &quot;%1&quot; sen uuid, al kiu neniu gastiganto povas esti kongruigita; ĝi estis preterlasita, reparigu tiun gastiganton</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>enhavis duan gastiganton kun uuid %1; ĝi estis preterlasita</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>enhavis nelegeblan atestilon de la gastiganto &quot;%1&quot;; reparigu tiun gastiganton</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>ne povis esti analizita</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>enhavis difektitan sekurkopion de la gastiga listo, kiu perdis la atestilon de la gastiganto „%1“; ĝi estis konservita el la listo</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Fluigado</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekranaj agordoj</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Sonaj agordoj</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Gastigantaj agordoj</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Enigaj agordoj</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ludregilaj agordoj</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Agordoj de ekstercentraj aparatoj</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Kongrueco kaj diagnozo</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaco</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Ekosistemo Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Pri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Daŭrigante %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Lanĉante %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Lanĉo de %1 malsukcesis: eraro %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrolu vian fajroŝirmilon kaj la regulojn pri pordoplusendo por la pordo(j): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La interreta konekto de ĉi tiu komputilo blokas Corvantis. Fluigado tra la interreto eble ne funkcios dum konekto al ĉi tiu reto.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Konsileto:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Premu %1 por malkonekti vian seancon</translation>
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
        <translation>USB-plusendado bezonas Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>La agordo de la USB-tunelo estas nekompleta.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>La USB-tunelo jam funkcias.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Parigu kun ĉi tiu gastiganto antaŭ ol plusendi USB-aparatojn.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>La atestilo de la gastiganto estis rifuzita: neatendita atestilo</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>La atestilo de la gastiganto estis rifuzita: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>La gastiganto sendis nevalidan respondon de USB-tunelo.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>La gastiganto ne povis starti USB-plusendon.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>La gastiganto ne povis starti USB-plusendon: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>La USB-tunelo fermiĝis antaŭ ol la konekto pretis.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>La konekto al la loka USB-servo malsukcesis: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>La konekto al la gastiganto perdiĝis: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>La konekto de la USB-tunelo eltempiĝis.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win ne estas instalita.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state malsukcesis (elira kodo %1). Postulas usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Ne eblis analizi la eligon de usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd ne startigeblis. Postulas usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Kunhavigo petita. Refreŝigante la liston de aparatoj…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Ĉeso de kunhavigo petita. Refreŝigante la liston de aparatoj…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>La privilegia altigo estis nuligita aŭ malsukcesis.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Kunhavigi USB-aparatojn</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Aparato ŝanĝiĝis — liberigu kaj kunhavigu denove</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Uzata de macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ne konektita</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nesubtenata</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Uzata</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Kunhavigita</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Ne kunhavigita</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Dum fluo, malfermu USB-aparatojn en la surmeto kaj elektu ĉi tiun aparaton por aktivigi plusendon.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Se la kunhavigo sukcesas, malfermu USB-aparatojn en la surmeto kaj elektu ĉi tiun aparaton por aktivigi plusendon.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Kunhavigitan aparaton transprenas la plusenda servo, kaj ĝi fariĝas nedisponebla en ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Por restarigi aparaton dum fluo, liberigu ĝin el la menuo USB-aparatoj en la flua surmeto aŭ finu la fluon. Corvantis memoras la kunhavigon, kaj ĝi ne bezonas konfirmon de administranto.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Ĉesu kunhavigi por restarigi ĝin loke. Kunhavigo transprenas la aparaton kaj petas konfirmon de administranto; la rajtigo estas memorata dum kelkaj minutoj.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Ĉesu kunhavigi por restarigi ĝin. Kunhavigo bezonas konfirmon de administranto, unufoje por ĉiu aparato.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Neniu USB-aparato trovita.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-aparato</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Ĉesi kunhavigi</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Kunhavigi</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>La servo usbipd ne funkcias. Startigu la servon kaj reprovu.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>La USB-plusenda pelilo ne funkcias. Startigu VBoxUSBMon kiel administranto, aŭ restartigu Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Ne eblis kontroli la lokan USB-servon kaj pelilon. Kontrolu la instalon de usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Aliĝu al nia komunuma babilgrupo</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Aldoni komputilon permane</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Ĝisdatigo disponeblas por Corvantis: versio %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparante ĝisdatigon...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Konekta IP-adreso</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekranaj agordoj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimumigi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restarigi</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimumigi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Ĉi tiu versio de Corvantis ne estas optimumigita por via komputilo. Bonvolu elŝuti la version &apos;%1&apos; de Corvantis por la plej bona fluiga rendimento.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis detektis neniun funkciantan aparatare akcelitan videomalkodilon. Via fluiga rendimento povas esti tre malbona en ĉi tiu agordo.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Alklaku la butonon Helpo por pliaj informoj pri solvado de ĉi tiu problemo.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Aparatara akcelo ne funkcias en XWayland. Daŭrigi en XWayland povas kaŭzi malbonan fluigan rendimenton. Provu ruli kun QT_QPA_PLATFORM=wayland aŭ ŝanĝu al X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Alklaku la butonon Helpo por pliaj informoj.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis detektis ludregilojn sen mapado:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Alklaku la butonon Helpo por informoj pri mapado de viaj ludregiloj.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ĉu vi certe volas eliri?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Enigu la IP-adreson de via gastiga komputilo:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Ĉu vi ne havas propran gastigan komputilon?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 luigas nubajn gastigantojn pretajn por fluigado.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Lerni pli</translation>
    </message>
</context>
</TS>
