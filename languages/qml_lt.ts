<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Ieškoma naujinimų...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Nepavyko patikrinti naujinimų.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Yra naujinimas: versija %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Naudojate naujausią versiją.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen atvirojo kodo bendruomenė</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen subūrė didelę naudotojų bendruomenę ir su daugeliu jų palaikė nuodugnų dialogą. Vadovaudamasi šiais plačiais realaus naudojimo atsiliepimais, bendruomenė sukaupė sistemingą tinklų ir srautinio perdavimo supratimą bei sukūrė išsamų, nuolat tobulinamą sprendimą, apimantį vaizdą, garsą, lietimą, valdiklius, tinklą ir naudojimą keliuose įrenginiuose. Ekosistema apima stalinius kompiuterius, Android ir Windows delninius įrenginius, televizorius ir TV priedėlius, projektorius, VR įrenginius ir dar daugiau, o jos tikslas – elegantiškesnė, bekompromisė srautinio perdavimo patirtis žaidimams, medijai, kūrybai ir nuotoliniam bendradarbiavimui.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tikrinti naujinimus</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Tikrinti dabar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Svetainė</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Vaizdo kanalas</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Pokalbių grupė</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Pranešti apie problemą</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Teisinė informacija</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licencijos sutartis</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Trečiųjų šalių pranešimas</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Šis produktas naudoja usbipkit (%1), licencijuotą pagal LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projektas</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri – pagrindinis Harrowfen ekosistemos srautinio perdavimo serveris, diegiamas valdomame įrenginyje. Jis sujungia Harrowfen klientus su įvairiausiais įrenginiais ir suteikia daugiau srautinio perdavimo galimybių žaidimams, kūrybai, medijai, nuotoliniam valdymui ir kt.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Apsilankyti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Vaizdas ir srautas</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Nuosava fiksavimo technologija</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Patobulintas WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Patobulintas AMD kodavimas</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Kodavimas dalimis</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Mažos delsos režimas</translation>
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
        <translation>Įvestis ir sąveika</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Savasis lietimas</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Savasis rašiklis</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Tikslusis jutiklinis kilimėlis</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuali pelė</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense valdiklis</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD vibracija</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermeniu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Garsas ir bendradarbiavimas</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Įtraukiantis garsas</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Garso vibracija</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Nuotolinis mikrofonas</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Mainų srities sinchronizavimas</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Aplankų bendrinimas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klientai</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Kliento programos veikia kaip srautinio perdavimo serverio valdymo pultas.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Draugiškos nuorodos</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Bendruomenės patobulintas Android klientas su kitokiu požiūriu į mobiliąją įvestį, valdiklių palaikymą ir sąsajos funkcijas.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Pirmasis HarmonyOS NEXT sukurtas Corvantis klientas, pirmasis perkėlęs Corvantis į HarmonyOS ir suderinamas su Harrowfen ekosistema.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Virtualaus tinklo įrankis, kuris per viešąjį internetą sujungia Corvantis klientus su Duduveri serveriais, kai jie nėra tame pačiame vietiniame tinkle.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Nėra išorinės naršyklės.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Vietinis tinklas</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Nuotolinis tinklas</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Rankinis</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 tinklas</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Kitas tinklas</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automatinis (numatytasis)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatinis pasirinkimas su atsarginiu variantu</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Tiesioginis paleidimas</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Veikia</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Paslėptas</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Tęsti žaidimą</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Paleisti žaidimą</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Išjungti žaidimą</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Tiesioginis paleidimas</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Pasirinkus pagrindinį kompiuterį ši programa paleidžiama iš karto, praleidžiant programų tinklelį.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Slėpti žaidimą</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Paslepia šį žaidimą programų tinklelyje. Norėdami pasiekti paslėptus žaidimus, dešiniuoju pelės mygtuku spustelėkite pagrindinį kompiuterį ir pasirinkite %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Tęsti žaidimą</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Išjungti žaidimą</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Programų nėra</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Panašu, kad šiame kompiuteryje nėra programų arba kai kurios programos paslėptos</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Pasirinkite IP adresą, kuriuo jungtis prie šio kompiuterio:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ar tikrai norite išjungti %1? Visa neišsaugota pažanga bus prarasta.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekrano nustatymai</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Pasirinkite ekraną:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD ekranas</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Ekranų derinimo režimas:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotografija</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Be fono</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Pasirinkite fono stilių</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Pasirinkite atsitiktinių fonų, rodomų kompiuterių sąraše, stilių. Tai bet kada galite pakeisti programinės įrangos nustatymuose.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Nuspręsiu vėliau</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Vaizdas</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Per didelės jūsų kompiuteriui ar tinklo ryšiui reikšmės gali sukelti vėlavimą, trūkčiojimą ar klaidas.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Skyra ir FPS</translation>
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
        <translation>Savoji</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Savoji (be įpjovos)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinė</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience oficialiai nepalaiko pasirinktinių skyrų, todėl nenustatys pagrindinio kompiuterio ekrano skyros. Ją turėsite nustatyti rankiniu būdu žaidime.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Jūsų kliento ar pagrindinio kompiuterio nepalaikomos skyros gali sukelti srautinio perdavimo klaidų.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Įveskite pasirinktinę skyrą:</translation>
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
        <translation>Pasirinktinis (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Įveskite pasirinktinį kadrų dažnį:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Tinklas ir stabilumas</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Šie nustatymai taikomi kitam srautui. Bitų spartos reguliavimą ir apsaugą nuo paketų praradimo galima naudoti atskirai.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Automatiškai reguliuoti bitų spartą (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Leidžia suderinamam Duduveri pagrindiniam kompiuteriui sumažinti vaizdo bitų spartą, kai tinklas perkrautas, iki toliau nurodytos ribos.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Vaizdo bitų spartos riba</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Vaizdo bitų sparta</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Didžiausia vaizdo bitų sparta, kurią gali pasirinkti ABR. FEC naudoja papildomą pralaidumą.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Lėtesniam ryšiui sumažinkite bitų spartą. Norėdami geresnės vaizdo kokybės, padidinkite bitų spartą.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Rekomenduojama bitų sparta priklauso nuo skyros ir kadrų dažnio. Įvedus reikšmę, ji lieka fiksuota.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Pasirinkta reikšmė išlaikoma pasikeitus skyrai ar kadrų dažniui.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Naudoti rekomenduojamą bitų spartą (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Apsauga nuo paketų praradimo (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Naudoja pagrindinio kompiuterio FEC nustatymus. Reikia suderinamo pagrindinio kompiuterio; kitaip taikoma jo numatytoji elgsena.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Prašo suderinamo pagrindinio kompiuterio parinkti perteklumą pagal tinklo grįžtamąjį ryšį. Kitaip taikoma jo numatytoji elgsena.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Jūsų fiksuotas procentas turi pirmenybę prieš pagrindinio kompiuterio FEC nustatymus. 0 % išjungia FEC; didesnės reikšmės prideda daugiau pralaidumo vaizdo duomenų atžvilgiu. Reikia suderinamo pagrindinio kompiuterio.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Pagrindinio kompiuterio numatytasis</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fiksuotas</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Fiksuotas FEC procentas</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Patobulinimai</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Vaizdo DI gerinimas (GPU nepalaiko)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Vaizdo DI gerinimas (eksperimentinis)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Vaizdo DI gerinimas</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Pagerina vaizdo kokybę naudojant GPU DI gerinimo galimybes.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Ši funkcija veiksmingai padidina vaizdo skyrą, sumažina glaudinimo artefaktus ir pagerina perduodamo turinio aiškumą.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Pastaba:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Jei įmanoma, įsitikinkite, kad GPU tvarkyklės konfigūracijoje įjungti atitinkami nustatymai (pvz., RTX Video gerinimas).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR atvaizdavimas turi įvairių problemų, priklausomai nuo naudojamo GPU. Dirbame su tuo, bet kol kas patariame naudoti ne HDR režimą.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Atminkite, kad ši funkcija nešiojamuosiuose kompiuteriuose, veikiančiuose iš baterijos, gali smarkiai eikvoti bateriją.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Srauto skyros mastelis</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Atvaizduoja srautą mažesne nei pasirinkta skyra ir padidina jį kliente.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Nuotolinio ryšio reikšmės</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Naudojamos vietoj aukščiau nurodytų reikšmių, kai srautas perduodamas per internetą.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Nuotolinė skyra</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Nuotolinis kadrų dažnis</translation>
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
        <translation>%1 tapatybė pasikeitė nuo susiejimo: jis buvo įdiegtas iš naujo arba jo adresu atsako kitas kompiuteris. Susiejus iš naujo, bus pasitikima nauja jo tapatybe.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Kompiuteris %1 nesusietas. Prieš gaudami žaidimų sąrašą, atidarykite Corvantis ir susiekite.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Jungiamasi prie kompiuterio...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Susiejama... Įveskite „%1“ įrenginyje %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Susiejimas sėkmingai baigtas</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 jau susietas</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nepavyko prisijungti prie %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Kompiuteris %1 nesusietas. Prieš pradėdami srautinį perdavimą, atidarykite Corvantis ir susiekite.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nepavyko prisijungti prie %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nepavyko išjungti programos, priežastis: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Jungiamasi prie kompiuterio...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Išjungiama programa...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Kompiuteris %1 nesusietas. Prieš pradėdami srautinį perdavimą, atidarykite Corvantis ir susiekite.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nepavyko prisijungti prie %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nepavyko išjungti programos, priežastis: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Nepavyko rasti programos %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Jungiamasi prie kompiuterio...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Įkeliamas programų sąrašas...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ar tikrai norite išjungti %1? Visa neišsaugota pažanga bus prarasta.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Atvirojo kodo ir suderinamumo pranešimas</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Žinome, kad atvirasis kodas nėra lengvas. Kiekviena funkcija, kiekvienas testas, kiekvienas atsakymas ir kiekvienas priežiūros naujinimas kainuoja tikrų žmonių laiko ir pastangų. Harrowfen laikosi GPLv3, kad kiekvienas naudotojas galėtų gauti šaltinio kodą, suprasti programinę įrangą, laisvai ją keisti ir perduoti šias laisves kitiems.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Laisvė ir atsakomybė</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Išsaugokite originalius autorių teisių ir licencijos pranešimus.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Aiškiai nurodykite, ką pakeitėte.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Platindami pakeistas ar dvejetaines versijas, pateikite atitinkamą šaltinio kodą, kaip reikalauja GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Nenustatykite papildomų sąlygų, ribojančių tolesnį naudojimą, studijavimą, keitimą ar platinimą.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Pažeidimų neremsime</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Programinei įrangai, kuri patvirtintai pažeidžia GPL ir kurios platintojai atsisako ištaisyti pažeidimą, Harrowfen neteiks specialaus suderinamumo darbo, rekomendacijų, reklamos ar įtraukimo į rinkinius.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Tai nėra konflikto kūrimas. Tai apsaugo bendradarbių darbą ir kiekvieno naudotojo teisę gauti, tikrinti ir keisti šaltinio kodą.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Jei projekto leidimų, šaltinio kodo prieinamumo ar licencijos būsenos dar negalima patikrinti, bendruomenė išliks atsargi ir laukia jo kūrėjų paaiškinimų. Be įrodymų jokio projekto nevadinsime pažeidžiančiu.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Bendruomenės susitarimas</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfen bendruomenės erdvėse draudžiama naudoti šią programinę įrangą neteisėtai veiklai, sukčiavimui žaidimuose, sukčiavimo programų kūrimui ar platinimui arba kitų teises pažeidžiančiam elgesiui, ir toks naudojimas negaus bendruomenės pagalbos.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Gerbkite atvirojo kodo licencijas ir originalių autorių autorių teises.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Nereklamuokite bendruomenėje programinės įrangos, kuri patvirtintai turi neišspręstų licencijos pažeidimų.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Dalydamiesi programine įranga, kai įmanoma, nurodykite jos projekto šaltinį ir licencijos informaciją.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Naudokite, tobulinkite ir prisidėkite prie tikrai laisvų ir atvirojo kodo alternatyvų.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Jei programos licencijos būsena neaiški, prieš ją reklamuodami pasiteiraukite bendruomenės.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Baigiamasis žodis</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Programinės įrangos laisvė savaime neišlieka. Ji gyvuoja tol, kol kiekvienas kūrėjas atkakliai dirba, o kiekvienas naudotojas pasirenka ją gerbti ir saugoti. Dėkojame, kad padedate atvirojo kodo bendruomenei išlikti laisvai, skaidriai ir svetingai, ir kad gerbiate ją kuriančius žmones.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen atvirojo kodo bendruomenės prižiūrėtojai</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>„%1“ nėra pagrindinio kompiuterio adresas.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Susieti nepavyko. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Pagrindinis kompiuteris nebežinomas.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Prisijungęs</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Atsijungęs</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Susietas</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nesusietas</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nepranešta</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Pavadinimas: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Būsena: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktyvus adresas: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Susiejimo pavadinimas: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Vietinis adresas: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Nuotolinis adresas: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 adresas: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Rankinis adresas: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC adresas: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Susiejimo būsena: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Veikiančio žaidimo ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS prievadas: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Rodymo režimas</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Visas ekranas paprastai užtikrina geriausią našumą, tačiau langas be rėmelio gali geriau veikti su tokiomis funkcijomis kaip macOS Spaces, Alt+Tab, ekrano kopijų įrankiai, ekrano perdangos ir pan.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Langas be rėmelio</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Lange</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Rekomenduojama)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Ištempti vaizdą</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Nepaiso nei kliento, nei pagrindinio kompiuterio kraštinių santykio; to reikia norint rodyti Half-SBS (Side-By-Side) 3D signalus AR/XR įrenginiuose, kurie palaiko tik Full-SBS (paprastai 1920x1080 kiekvienai akiai, t. y. bendra skyra 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Išjungus V-Sync atvaizdavimo delsa gali būti trumpesnė nei kadras, tačiau gali matytis vaizdo plyšimas</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kadrų ritmo valdymas</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kadrų ritmo valdymas sumažina mikrotrūkčiojimą, atidėdamas per anksti gautus kadrus</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Norėdami naudoti kadrų ritmo valdymą, įjunkite V-Sync.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Įjungti HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Srautas palaikys HDR, tačiau kai kuriems žaidimams HDR režimui įjungti gali reikėti HDR monitoriaus pagrindiniame kompiuteryje.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Šiame kompiuteryje HDR srautinis perdavimas nepalaikomas.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR formatas</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) yra standartinis HDR formatas. HLG užtikrina geresnį suderinamumą su SDR ekranais, kai pagrindiniame kompiuteryje HDR neaktyvus.</translation>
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
        <translation>Corvantis Rq, skirta HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfen daugiaplatformis stalinio kompiuterio klientas, skirtas Windows, Linux, macOS ir Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfen Android klientas telefonams, planšetėms, televizoriams, automobilių multimedijos sistemoms ir Meta Quest įrenginiams</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfen savasis HarmonyOS NEXT klientas telefonams, planšetėms ir „2 viename“ įrenginiams</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Lietimui pritaikytas ir valdikliams draugiškas Quillmere klientas, skirtas iPhone ir iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfen savasis macOS klientas su patobulintu HDR, garsu, mainų sritimi ir įvestimi</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android telefonas</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android planšetė</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV priedėlis</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android automobilio sistema</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS telefonas</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS planšetė</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS „2 viename“</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Išplėstinis HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Išmanioji bitų sparta</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Darbalaukio bendradarbiavimas</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense vibracija</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Tikslus kadrų sinchronizavimas</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Garso vibracija</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermeniu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Savasis lietimas</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Savasis rašiklis</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Nuotolinis mikrofonas</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Taikymas giroskopu</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Lietimui pritaikyta sąsaja</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Draugiška valdikliams</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Valdikliai sraute</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Vaizdo gerinimas</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Įtraukiantis garsas</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Mainų srities sinchronizavimas</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Mažos delsos įvestis</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Apsilankyti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Palaikomos platformos</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Išskirtinės galimybės</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Oficialios nuorodos</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Apie Harrowfen atvirojo kodo bendruomenę</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Pagrindas:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>– tam, kad būtų sujungtas mažos delsos srautinis perdavimas, tikslus sinchronizavimas ir visapusiškas HDR atvaizdavimas.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Sujunkite:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>– į vieną įvesties kelią žaidimams, kūrybai ir nuotoliniam valdymui.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Suderinkite:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>– kad srautinis perdavimas apimtų ne tik pramogas, bet ir kūrybą bei bendradarbiavimą.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Pagrindinio kompiuterio failai paruošti failų naršyklėje.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Pagrindinio kompiuterio failai šiam seansui neprijungti.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Pagrindinio kompiuterio failų nepavyko atidaryti failų naršyklėje.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Failų susiejimo galimybė nepasiekiama</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Netinkamas failų susiejimo VFS elemento ID: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Pagrindinio kompiuterio failai paruošti.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Pagrindinio kompiuterio failai paruošti. Kai kurie dideli arba labai giliai esantys elementai praleisti.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Pagrindinio kompiuterio failai paruošti failų naršyklėje. Kai kurie dideli arba labai giliai esantys elementai praleisti.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Pagrindinio kompiuterio failai nepasiekiami.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Nepavyko atnaujinti vietinės pagrindinio kompiuterio failų kopijos.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Nepavyko sukurti vietinės pagrindinio kompiuterio failų kopijos.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Nepavyko nukopijuoti pagrindinio kompiuterio failų.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Nepavyko įrašyti į vietinį failą: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Integruota Corvantis pagrindinio kompiuterio failų naršyklė dar nepasiekiama.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Pagrindinio kompiuterio failų negalima prijungti be aktyvaus seanso su pagrindiniu kompiuteriu.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Pagrindinio kompiuterio failų negalima prijungti, nes nuotolinis failų medis nepasiekiamas.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Nėra tiekėjo, galinčio prijungti pagrindinio kompiuterio failus.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Failų susiejimo protokolo klientas nepasiekiamas</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Bendrinamas aplankas nerastas</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Nuotolinis elementas nerastas</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Aplanko negalima atidaryti skaitymui</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Skaitymo rodyklė neatidaryta</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Aplanko negalima skaityti</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Nepavyko atidaryti pagrindinio kompiuterio failų aplanko.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Galimybių atsakymas nebuvo tinkamas JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Trūksta pagrindinio kompiuterio adreso, HTTPS prievado, sertifikato arba UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Baigėsi laikas gaunant failų susiejimo galimybę</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Failų susiejimo galimybės atsakymas per didelis</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Failų susiejimo pagrindinio kompiuterio sertifikatas nesutampa</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Failų susiejimo galimybės peradresavimai neleidžiami</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Galimybių užklausa nepavyko, HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Failų susiejimo WebSocket atnaujinimas atmestas: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Failų susiejimo WebSocket accept antraštė netinkama</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Failų susiejimo WebSocket atnaujinimo atsakymas per didelis</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Baigėsi failų susiejimo WebSocket atnaujinimo laukimo laikas</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Failų susiejimo galimybė nepasiekiama: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Failų susiejimo seanso URL netinkamas</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Baigėsi laikas atidarant failų susiejimo TLS ryšį</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Nepavyko įrašyti failų susiejimo WebSocket atnaujinimo užklausos</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Failų susiejimo WebSocket seansas neprijungtas</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Nepavyko įrašyti failų susiejimo WebSocket pranešimo</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Failų susiejimo RPC jau vykdomas</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Failų susiejimo RPC atsakymo ID nesutampa su užklausa</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Netikėtas failų susiejimo RPC atsakymas: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>Failų susiejimo RPC grąžino klaidą</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Nepalaikomos WebSocket kadro vėliavėlės</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Iš pagrindinio kompiuterio gautas užmaskuotas WebSocket kadras</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Netikėtas WebSocket operacijos kodas %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Netinkamas WebSocket kadro ilgis</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket kadras per didelis</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Netinkamas WebSocket valdymo kadras</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Pagrindinis kompiuteris uždarė WebSocket</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket pranešimas per didelis</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Netikėtas WebSocket teksto kadras</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Netikėtas WebSocket tęsinio kadras</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket tekstas nebuvo tinkamas UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Baigėsi WebSocket kadro laukimo laikas</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Nepavyko įrašyti WebSocket pong</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket atsakymas nebuvo tinkamas JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Netikėtas failų susiejimo bandomasis atsakymas: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Pagrindiniame kompiuteryje nėra bendrinamų aplankų. Pagrindiniame kompiuteryje dešiniuoju pelės mygtuku spustelėkite aplanką ir bendrinkite jį su Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Pagrindinio kompiuterio failų bendrinimas įjungtas, bet dar neparuoštas.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Pagrindinio kompiuterio failų bendrinimas laukia seanso prieigos rakto. Netrukus bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nebendrinama</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Nepavyko patikrinti pagrindinio kompiuterio failų bendrinimo: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Paleidžiama</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Paruošta</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Pagrindinio kompiuterio failai paruošti. Šiame seanse bendrinami aplankai yra tik skaitymui.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Nepavyko atidaryti pagrindinio kompiuterio failų.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Nepavyko prisijungti prie pagrindinio kompiuterio failų: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Nepavyko gauti pagrindinio kompiuterio failų šakninio aplanko sąrašo: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Nepavyko paruošti pagrindinio kompiuterio failų.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryta</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Pagrindinio kompiuterio failai paruošti.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Šis pagrindinis kompiuteris nesiūlo failų bendrinimo.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Ekrano klaviatūra</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Tarpas</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR šviesumo profilis</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Valdo ekrano metaduomenis, kuriuos naudoja Tolvane Duduveri virtualusis ekranas.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktyvus</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Norėdami naudoti, įjunkite HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Naudoti pagrindinio kompiuterio numatytąsias reikšmes</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Automatiškai aptikti kliento ekraną</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Nustatyti šviesumą rankiniu būdu</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Šviesumo reikšmės nesiunčiamos. Tolvane Duduveri naudos savo sukonfigūruotas numatytąsias reikšmes.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR ekranas aptinkamas pradedant srautą. Automatinis aptikimas šiuo metu galimas Windows sistemoje.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Naudokite kalibruotas reikšmes, kai ekrano aptikimas negalimas arba pateikia netikslius metaduomenis.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Didžiausias šviesumas</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nitai</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Mažiausias šviesumas</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Viso kadro šviesumas</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR skaisčio diapazonas</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Suvokiamoji PQ skalė · vilkite žymeklius norėdami reguliuoti. Padėtys rodo HDR signalo lygius, o ne tikrąjį ekrano šviesumą.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR balta</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ riba</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Visas kadras</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Didžiausias</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Įveskite reikšmes šia tvarka: mažiausias ≤ viso kadro ≤ didžiausias šviesumas.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR nepalaikomas</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Rodyti visas programas</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Kompiuterio būsena: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Prisijungęs</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Atsijungęs</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Pasirinkti ryšio IP</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Pažadinti kompiuterį</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Tikrinti tinklą</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Pervardyti kompiuterį</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Šalinti kompiuterį</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Rodyti išsamiau</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Fonui galima naudoti tik vietinius vaizdų failus</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Pasirinktas vaizdo failas nepasiekiamas</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nepalaikomas vaizdo formatas</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Nepavyko iškoduoti pasirinkto vaizdo</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Netinkamas fono vaizdo URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Fono vaizdas didesnis nei 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Fono serveris grąžino tuščią atsakymą</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Nepavyko įkelti fono vaizdo. Pabandykite kitą vaizdą.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Nepavyko iškoduoti fono vaizdo</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Fono vaizdas nebepasiekiamas. Atnaujinkite ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Nepavyko sukurti fono eksporto aplanko</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Nepavyko įrašyti failo</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatinis (rekomenduojama)</translation>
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
        <translation>Vaizdo kodekas</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Garso nustatymai</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Garso konfigūracija</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 erdvinis garsas</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 erdvinis garsas</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 erdvinis garsas</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Nutildyti pagrindinio kompiuterio garsiakalbius srautinio perdavimo metu</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Kad šis nustatymas įsigaliotų, turite iš naujo paleisti šiuo metu vykstantį žaidimą</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Nutildyti garso srautą, kai Corvantis nėra aktyvusis langas</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Nutildo Corvantis garsą, kai klavišais Alt+Tab išeinate iš srauto arba spustelite kitą langą.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Įjungti mikrofono srautinį perdavimą (bandomasis)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Ekranų derinimo režimas</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane ekrano valdymas</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Pagrindinio kompiuterio nustatymai</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimizuoti žaidimo nustatymus srautiniam perdavimui</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Baigus srautą išjungti programą pagrindiniame kompiuteryje</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Baigus srautą bus uždaryta perduodama programa ar žaidimas. Prarasite visą neišsaugotą pažangą!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Pasirinkite fono vaizdą</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Vaizdų failai (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Programinės įrangos nustatymai</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatinė</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Lango rodymo režimas</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Pasirinkite, kaip Corvantis atsidarys paleidus programą.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Lange</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Išdidintas</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Įsiminti lango padėtį ir dydį</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Kitą kartą paleidus Corvantis atkuriama ankstesnė lango padėtis ir dydis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Fono vaizdas</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Pasirinkite foną, rodomą kompiuterių sąraše ir bendruose programos puslapiuose.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Fono šaltinis</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Pasirinkite fotografiją, anime, pasirinktinę API, vietinį vaizdą arba foną išjunkite.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotografija (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Pasirinktinė API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Vietinis vaizdas</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Be fono</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Fono užtemdymo neskaidrumas</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Reguliuokite tamsios perdangos ant fono vaizdų neskaidrumą. 0 % palieka vaizdą aiškų; 100 % visiškai jį užtemdo.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>Fono vaizdo API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Įveskite vaizdų API arba tiesioginį vaizdo URL. Palikus tuščią, atkuriama Fotografija.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Vietinis fono vaizdas</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Pasirinkite JPG, PNG, WebP arba BMP vaizdą. Taip pat galite nuvilkti vieną vaizdą į kompiuterių sąrašą, kad pakeistumėte foną.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Pasirinkti vaizdą</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Atkurti numatytąjį foną</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Išvalo pasirinktinę API ir vietinį vaizdą, tada grįžtama prie Fotografijos.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Atkurti numatytąjį</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Pranešimai ir integracijos</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Rodyti ryšio kokybės įspėjimus</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Rodyti konfigūracijos įspėjimus</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence integracija</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Jūsų Discord būsenoje rodomas perduodamo žaidimo pavadinimas.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Neleisti ekranui užmigti srautinio perdavimo metu</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Srautinio perdavimo metu neleidžia įsijungti ekrano užsklandai ir ekranui pereiti į miego režimą.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatiškai tikrinti naujinimus</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Paleidus programą tikrina, ar yra naujų Corvantis versijų.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Pelė</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimizuoti pelę nuotoliniam darbalaukiui, o ne žaidimams</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Įgalina sklandų pelės valdymą neužfiksuojant kliento pelės žymeklio. Idealu nuotoliniam darbalaukiui, bet daugumoje žaidimų neveiks.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Srautinio perdavimo metu tai galite perjungti klavišais Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>PASTABA: dėl GeForce Experience klaidos ši parinktis gali veikti netinkamai, jei pagrindinis kompiuteris turi kelis monitorius.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Rodyti vietinį žymeklį</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Kliento pelės žymeklis tampa matomas sraute.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Srautinio perdavimo metu tai galite perjungti klavišais Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Sukeisti kairįjį ir dešinįjį pelės mygtukus</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Sukeisti Alt ir Win klavišus</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Apversti pelės slinkimo kryptį</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klaviatūra</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Fiksuoti sistemos sparčiuosius klavišus</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Įgalina visos sistemos sparčiųjų klavišų, pvz., Alt+Tab, kuriuos srautinio perdavimo metu paprastai apdoroja kliento OS, fiksavimą.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>PASTABA: kai kurių sparčiųjų klavišų, pvz., Ctrl+Alt+Del sistemoje Windows, negali perimti jokia programa, įskaitant Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Fiksavimo režimas</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Pasirinkite, kada fiksuojami sistemos spartieji klavišai.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>per visą ekraną</translation>
    </message>
    <message>
        <source>always</source>
        <translation>visada</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Jutiklinė įvestis</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Naudoti jutiklinį ekraną kaip virtualų jutiklinį kilimėlį</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Pažymėjus jutiklinis ekranas veikia kaip jutiklinis kilimėlis. Nepažymėjus jutiklinis ekranas tiesiogiai valdo pelės žymeklį.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Naudoti tiksliojo jutiklinio kilimėlio įvestį, kai galima</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Siunčia savuosius kelių lietimų jutiklinio kilimėlio kontaktus suderinamiems Duduveri pagrindiniams kompiuteriams. Nepalaikomi įrenginiai ir pagrindiniai kompiuteriai grįžta prie žymeklio įvesties. Pakeitimai taikomi kitam srautui.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense vibracija</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Siunčia originalų žaidimo PCM į USB prijungto DualSense 3 ir 4 kanalus. Galinis taškas patikrinamas prieš prisijungiant. Pakeitimai taikomi kitam srautui.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Gauna kompaktišką išanalizuotą vibracijos signalą ir atkuria jį prijungto valdiklio vibracijos varikliais. Pakeitimai taikomi kitam srautui.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fizinis DualSense (savoji HD vibracija)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Imituojamas DualSense (išanalizuota vibracija)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Valdiklio nustatymai</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Sukeisti A/B ir X/Y valdiklio mygtukus</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Perjungia valdiklius į Nintendo stiliaus mygtukų išdėstymą</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Vairalazdės neveikos zona</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Nepaiso svirtelės nuokrypių, mažesnių už šį procentą, pvz., norint kompensuoti dreifuojančią svirtelę. 0 % siunčia svirtelės įvestį nepakeistą.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Valdiklis Nr. 1 visada prijungtas</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Vienas valdiklis visada lieka prijungtas prie pagrindinio kompiuterio, net jei prie šio kompiuterio iš tikrųjų neprijungtas nė vienas valdiklis.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Įjunkite šią parinktį tik tada, kai perduodate žaidimą, kuris nepalaiko valdiklių, prijungtų po paleidimo.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Įjungti pelės valdymą valdikliu laikant nuspaustą mygtuką „%1“</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Kai tai išjungta, laikant nuspaustą %1 vietoj to atidaromas srauto perdangos meniu.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Apdoroti valdiklio įvestį, kai Corvantis veikia fone</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Leidžia Corvantis priimti valdiklio įvestį, net kai jis nėra aktyvusis langas</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Išėjimo mygtukų derinys</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Numatytasis)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Pasirinkite, kuris mygtukų derinys baigia srautinį perdavimą. Jei numatytasis jūsų įrenginyje neveikia, naudokite alternatyvų.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Vaizdo apdorojimas</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Vaizdo dekoderis</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Priverstinis programinis dekodavimas</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Priverstinis aparatinis dekodavimas</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Atvaizdavimo variklis</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Įjungti YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Tinka darbalaukio ir daug teksto turinčių žaidimų perdavimui, bet nerekomenduojama dinamiškiems žaidimams.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Tinklas</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Automatiškai rasti kompiuterius vietiniame tinkle (rekomenduojama)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Automatiškai aptikti užblokuotus ryšius (rekomenduojama)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Rodyti našumo statistiką srautinio perdavimo metu</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Srautinio perdavimo metu rodo srauto našumo informaciją realiuoju laiku.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Srautinio perdavimo metu tai bet kada galite perjungti klavišais %1 arba %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Našumo perdanga nepalaikoma Steam Link ir Raspberry Pi įrenginiuose.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Perdangos meniu padėtis</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Prijungus valdiklį, laikant nuspaustą %1 meniu taip pat atidaromas, jei šis nustatymas nėra „Išjungta“ („Valdiklio pelė“ turi būti išjungta).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Viršutinis kraštas</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Dešinysis kraštas</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Kairysis kraštas</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Slankusis mygtukas (numatytasis)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Trūksta garso įrašymo įrenginio. Iš naujo įdiegus GeForce Experience ši klaida turėtų išnykti.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Nėra klaviatūros? Paspauskite %1, kad atidarytumėte ekrano klaviatūrą.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Perdangos meniu</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Greitieji veiksmai</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Meniu padėtis</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitų sparta</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Pagrindinio kompiuterio failai</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB įrenginiai</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktyvinti įrenginį</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Perjungti visą ekraną</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofonas</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Valdiklio pelė</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Išeiti iš Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Našumo statistika</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Pelės režimas</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Rodyti / slėpti žymeklį</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Sumažinti</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Atlaisvinti pelę</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Įklijuoti iš mainų srities</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Žymeklio srities užraktas</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Viršutinis kraštas</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Dešinysis kraštas</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Kairysis kraštas</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Slankusis mygtukas</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Ieškoma</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Įrenginių nerasta</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Jungiamasi — pasirinkite, kad atšauktumėte</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Prijungta — pasirinkite, kad atlaisvintumėte</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Atlaisvinama</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Pasirinkite, kad aktyvintumėte</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tikrinama</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Perkelti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Kliento tapatybės nepavyko įrašyti į %1; susiejimas neatliekamas</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Pagrindinių kompiuterių sąrašo nepavyko įrašyti į %1: failas neįrašomas; susiejimas neatliekamas</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Susieta su %1, bet pagrindinių kompiuterių sąrašo nepavyko įrašyti į %2; klientas nežinos apie šį susiejimą</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Kompiuteriai</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Nepavyko prisijungti prie nurodyto kompiuterio.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Šio kompiuterio interneto ryšys blokuoja Corvantis. Kol esate prisijungę prie šio tinklo, srautinis perdavimas per internetą gali neveikti.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Galimus sprendimus rasite spustelėję mygtuką Žinynas.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Nepavyko atidaryti %1 programų sąrašo.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Nėra prieinamų %1 ryšio IP adresų.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Pasirinkite IP adresą prisijungimui prie %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>GeForce Experience versija kompiuteryje %1 nepalaikoma šios Corvantis versijos. Norėdami perduoti srautą iš %1, turite atnaujinti Corvantis.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ieškoma</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Kompiuterių nėra</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Automatinis kompiuterių aptikimas išjungtas. Pridėkite kompiuterį rankiniu būdu.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Vietiniame tinkle ieškoma suderinamų pagrindinių kompiuterių...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Automatinis kompiuterių aptikimas čia negalimas. Pridėkite kompiuterį pagal jo adresą mygtuku Pridėti kompiuterį (+) viršuje dešinėje.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Pagrindiniame kompiuteryje įveskite %1. Šis dialogo langas užsidarys, kai susiejimas bus baigtas.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Jei pagrindiniame kompiuteryje veikia Duduveri, PIN kodą įveskite Duduveri žiniatinklio sąsajoje.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Ar tikrai norite pašalinti „%1“?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Tinklo testo atlikti nepavyko, nes iš šio kompiuterio nepasiekiamas nė vienas Corvantis ryšio tikrinimo serveris. Patikrinkite interneto ryšį arba bandykite vėliau.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Panašu, kad šis tinklas neblokuoja Corvantis. Jei vis tiek kyla ryšio problemų, patikrinkite kompiuterio ugniasienės nustatymus.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Jei bandote perduoti srautą per internetą, žaidimų kompiuteryje įdiekite Corvantis Internet Hosting Tool ir paleiskite kartu pateiktą Internet Streaming Tester, kad patikrintumėte žaidimų kompiuterio interneto ryšį.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Panašu, kad dabartinis kompiuterio tinklo ryšys blokuoja Corvantis. Kol esate prisijungę prie šio tinklo, srautinis perdavimas per internetą gali neveikti.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Užblokuoti šie tinklo prievadai:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis tikrina jūsų tinklo ryšį, kad nustatytų, ar neužblokuoti reikiami prievadai.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Tai gali užtrukti kelias sekundes…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Įveskite naują šio kompiuterio pavadinimą:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Nepavyko pakeisti %1 ryšio IP.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografija atkurta.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Nepavyko įkelti vietinio fono. Fotografija atkurta.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Nuvilkite po vieną vietinį vaizdą.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Numeskite, kad nustatytumėte foną</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Įrašyti foną</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Atnaujinti foną</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Tarp atnaujinimų palaukite bent 10 sekundžių.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Pasirinkite, kur įrašyti</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Vaizdų failai (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw vaizdai (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Vaizdas įrašytas: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Įrašyti nepavyko: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Įrašymo rezultatas</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Nepavyko pridėti %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>jo atsakymo nepavyko priimti kaip pagrindinio kompiuterio</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>jis neatsiuntė unikalaus ID, todėl jo negalima atskirti nuo kitų pagrindinių kompiuterių</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Kompiuterio PIN kodas nesutapo. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Negalite susieti, kol pagrindiniame kompiuteryje dar vyksta ankstesnis seansas. Išjunkite veikiančius žaidimus arba paleiskite pagrindinį kompiuterį iš naujo, tada bandykite susieti dar kartą.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Susieti nepavyko. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Jau vyksta kitas susiejimo bandymas.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience grąžino klaidą: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Veikiantis žaidimas nebuvo paleistas iš šio kompiuterio. Žaidimą turite išjungti pagrindiniame kompiuteryje rankiniu būdu arba naudoti įrenginį, iš kurio jis buvo paleistas.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Nėra išorinės naršyklės.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Tikrinama aplinka…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP branduolio modulis neįkeltas. Corvantis jį įkelia automatiškai, kai bendrinate įrenginį.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB tvarkyklė neveikia. Paleiskite VBoxUSBMon kaip administratorius arba paleiskite Windows iš naujo.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Nepavyko patikrinti pridėtos USB bendrinimo tarnybos. Įdiekite Corvantis iš naujo.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Nepavyko patikrinti USB bendrinimo aplinkos. Patikrinkite usbip diegimą.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Nepavyko patikrinti USB tarnybos ir tvarkyklės. Patikrinkite usbipd-win diegimą.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Paruošta</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Tarnyba veikia</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Įdiegta (v%1). usbipd tarnyba neveikia; Corvantis ją paleidžia, kai bendrinate įrenginį.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Įdiegta (v%1). usbipd tarnyba neveikia.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Trūksta pridėtos USB bendrinimo tarnybos. Įdiekite Corvantis iš naujo.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Neįdiegta. USB įrenginiams bendrinti reikia įrankio usbip. Įdiekite savo distribucijos USB/IP paketą (usbip-utils arba linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Neįdiegta. USB įrenginiams bendrinti reikia usbipd-win.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB įrenginių persiuntimas</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Bendrinkite vietinius valdiklius ir kitus išorinius įrenginius su srautą perduodančiu pagrindiniu kompiuteriu. Persiuntimas patvirtinamas kiekvienam įrenginiui atskirai srauto metu ir gali būti bet kada sustabdytas.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Įjungti USB įrenginių persiuntimą</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Kai išjungta, srautinio perdavimo metu neieškoma ir nepaleidžiama jokia USB persiuntimo tarnyba.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB bendrinimo tarnyba</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Įdiegti / taisyti</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Bendrinami įrenginiai</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Pasirinkite, kuriuos įrenginius galima persiųsti į pagrindinį kompiuterį. Bendrinant įrenginys šiame kompiuteryje perimamas.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Tvarkyti įrenginius…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Įrenginių prieinamumas</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Pačios macOS valdomi įrenginiai – klaviatūros, pelės, saugyklos ir kameros – rodomi kaip „Naudoja macOS“ ir be administratoriaus prieigos negali būti bendrinami.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Kol įrenginys bendrinamas, jį perima USB/IP tvarkyklė ir jis šiame kompiuteryje neveikia, kol jo neatlaisvinsite. Pirmą kartą bendrinant prašoma administratoriaus patvirtinimo; leidimas įsimenamas kelioms minutėms.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Balso įvestis</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofono garsas neperduodamas per USB persiuntimą. Balsui naudokite srauto mikrofono funkciją.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB persiuntimui reikia Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Nepavyko gauti fono vaizdo. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Baigėsi fono atsisiuntimo laikas</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Netinkama Pipw peradresavimų grandinė</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Netinkamas arba per didelis Pipw vaizdas</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw vaizdas viršija 20 MiB ribą</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Netinkamas Pipw peradresavimas</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API negrąžino vaizdo peradresavimo</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw vaizdas nepasiekiamas</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Šis fono vaizdas nepasiekiamas. Pabandykite kitą vaizdą.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Šiam diegimui naujinimas programoje nepalaikomas.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Naujinimas jau vyksta.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Naujinimo URL netinkamas.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Šiam leidimui naujinimo paketas nerastas.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Naujinimo paketo vientisumo informacija netinkama.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Į dabartinį Corvantis aplanką rašyti negalima. Perkelkite Corvantis į vietą, kurioje galima rašyti, paleiskite su pakankamomis teisėmis arba atsisiųskite ir įdiekite naujinimą rankiniu būdu.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Nepavyko sukurti laikinojo aplanko naujinimui.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Nepavyko sukurti naujinimo paketo diske.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Atsisiunčiamas naujinimas...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Naujinimui nepakanka laisvos vietos diske. Reikia apie %1 MB laisvos vietos.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Nepavyko nustatyti laisvos vietos diske naujinimui.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Įrašant naujinimo paketą į diską įvyko klaida.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Atsisiunčiamas naujinimas... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Atsisiunčiamas naujinimas... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Nepavyko atsisiųsti naujinimo: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Tikrinamas naujinimas...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Nepavyko paruošti naujinimo diegimo programos.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Nepavyko paleisti naujinimo programos.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Diegiamas naujinimas ir iš naujo paleidžiama Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Nepavyko patikrinti atsisiųsto naujinimo paketo.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Atsisiųstas naujinimo paketas neišlaikė vientisumo patikros.</translation>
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
        <translation>Išjungiama %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Kaip pagrindiniame kompiuteryje</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Naudoti Duduveri pagrindinio kompiuterio nustatymą jo nepakeičiant.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Režimas be veiksmų</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Siųsti režimą be veiksmų ir išlaikyti dabartinį ekranų išdėstymą.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktyvinimo režimas</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktyvinti pasirinktą ekraną srautiniam perdavimui.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Pagrindinio ekrano režimas</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktyvinti pasirinktą ekraną ir nustatyti jį pagrindiniu.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Antrinio ekrano režimas</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Išlaikyti dabartinį pagrindinį ekraną ir pasirinktą naudoti kaip antrinį.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Vieno ekrano režimas</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Naudoti tik pasirinktą ekraną ir išjungti kitus ekranus.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Pasirinkta</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Pasirinkti ryšio IP</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipas: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Įspėjimas: šis adresas dar nepatikrintas apklausos būdu.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>„Automatinis“ naudoja numatytąjį adreso pasirinkimą su automatiniu atsarginiu variantu. Pasirinkus konkretų IP, ryšys pririšamas prie to adreso.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Pagrindinis kompiuteris nustojo atsakinėti (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Patikrinkite, ar jis įjungtas ir prijungtas prie tinklo, tada vėl pradėkite srautą.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Lėtas ryšys su kompiuteriu
Sumažinkite bitų spartą</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Prastas ryšys su kompiuteriu</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>GeForce Experience versija kompiuteryje %1 nepalaikoma šios Corvantis versijos. Norėdami perduoti srautą iš %1, turite atnaujinti Corvantis.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Jūsų pasirinktas nuotolinio darbalaukio pelės režimas gali sukelti problemų žaidimuose.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Jūsų pasirinktas priverstinis programinis dekodavimas gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį AV1 be GPU palaikymo. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Pagrindinio kompiuterio programinė įranga arba GPU nepalaiko AV1 kodavimo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį HEVC be GPU palaikymo. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Pagrindinis kompiuteris nepalaiko HEVC kodavimo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį H.264 be GPU palaikymo. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Pagrindinis ir kliento kompiuteriai nepalaiko tų pačių vaizdo kodekų. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Kliento GPU nepalaiko H.264 dekodavimo. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Naudojant H.264 kodeką HDR nepalaikomas.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Pagrindinis kompiuteris nepalaiko HDR srautinio perdavimo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį HDR be GPU palaikymo. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Šio kompiuterio GPU nepalaiko AV1 Main10 dekodavimo HDR srautiniam perdavimui.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Šio kompiuterio GPU nepalaiko HEVC Main10 dekodavimo HDR srautiniam perdavimui.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Šio kompiuterio GPU nepalaiko 10 bitų HEVC ar AV1 dekodavimo HDR srautiniam perdavimui.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Pagrindinis ir kliento kompiuteriai nepalaiko tų pačių HDR vaizdo kodekų.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Pagrindinis kompiuteris nepalaiko YUV 4:4:4 srautinio perdavimo.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Pagrindinis kompiuteris nepalaiko YUV 4:4:4 srautinio perdavimo pasirinktu vaizdo kodeku.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį YUV 4:4:4 be GPU palaikymo. Tai gali pabloginti srautinio perdavimo našumą.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Šio kompiuterio GPU nepalaiko YUV 4:4:4 dekodavimo pasirinktu vaizdo kodeku.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K srautiniam perdavimui reikia GeForce Experience 3.0 ar naujesnės versijos.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Pasirinkto erdvinio garso nustatymo dabartinis garso įrenginys nepalaiko.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Nepavyko atidaryti garso įrenginio. Šio seanso metu garso nebus.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Prijungtas valdiklis neturi mygtukų priskyrimo ir negalės būti naudojamas. Norėdami tai išspręsti, žr. Corvantis žinyną.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Pagrindinio kompiuterio GPU nepalaiko srautinio perdavimo didesne nei 4K vaizdo skyra.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 kodekas nepalaiko didesnės nei 4K vaizdo skyros.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Jūsų kodeko pasirinkimas ir priverstinio aparatinio dekodavimo nustatymas nesuderinami. Šio kompiuterio GPU nepalaiko pasirinkto kodeko dekodavimo.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Jūsų pasirinkto priverstinio aparatinio dekodavimo negalima įvykdyti, nes šio kompiuterio GPU nepalaiko aparatinio dekodavimo.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Pasirinkta fizinio DualSense vibracija, bet aktyvus USB DualSense keturių kanalų garso galinis taškas dar nerastas. Corvantis toliau tikrins šio srauto metu.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tikrinama</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitų sparta: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Pagrindinis kompiuteris grąžino klaidą: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Tikrinamas pagrindinio kompiuterio failų bendrinimas...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Pagrindinio kompiuterio failų bendrinimas nepasiekiamas.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Ruošiami pagrindinio kompiuterio failai...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Pagrindinio kompiuterio failų bendrinimas nepasiekiamas. Bandoma dar kartą...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Bandoma dar kartą...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Ruošiama</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Nepavyko atidaryti pagrindinio kompiuterio failų.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryta</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Pagrindinio kompiuterio failai paruošti.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Pagrindinio kompiuterio failai paruošti, bet aplankas neatsidarė. Patikrinkite %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Nepavyko inicijuoti vaizdo dekoderio. Patikrinkite srautinio perdavimo nustatymus ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Ryšys nutrūko. Jungiamasi iš naujo... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Vėl prisijungta</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Pagrindinis kompiuteris pranešė apie lemtingą vaizdo kodavimo klaidą.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Pabandykite išjungti HDR režimą, pakeisti srauto skyrą arba pagrindinio kompiuterio ekrano skyrą.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Paleidžiant srautą pagrindiniame kompiuteryje įvyko klaida.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Įsitikinkite, kad pagrindiniame kompiuteryje neatidarytas DRM apsaugotas turinys. Taip pat galite pabandyti iš naujo paleisti pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Jūsų tinklo ryšys veikia prastai. Sumažinkite vaizdo bitų spartą arba naudokite spartesnį ryšį.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Iš pagrindinio kompiuterio negauta vaizdo.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Patikrinkite ugniasienės ir prievadų peradresavimo taisykles šiems prievadams: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Ryšys nutrauktas</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Klaidos kodas: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Ieškoma</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB įrenginys</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Nėra bendrinamų įrenginių</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Pasiekiama: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Jau persiunčiamas kitas USB įrenginys.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Šio USB įrenginio persiųsti negalima.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Šiam pagrindiniam kompiuteriui USB persiuntimas nepasiekiamas.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Tikrinama, ar pagrindinis kompiuteris palaiko USB persiuntimą</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Jungiamasi</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Atnaujinkite Duduveri, kad galėtumėte naudoti automatinę USB persiuntimo sąranką.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Įjunkite USB persiuntimą Duduveri nustatymuose ir iš naujo paleiskite pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Pagrindinio kompiuterio USB persiuntimas nepasiekiamas. Patikrinkite jo tvarkyklę ir nustatymus.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Nepavyko patikrinti pagrindinio kompiuterio USB persiuntimo. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Prijungta</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB tunelis prijungtas. Patikrinkite, ar įrenginys pasiekiamas pagrindiniame kompiuteryje.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Atlaisvinama</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 nebeveikia pagrindiniame kompiuteryje.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Paleiskite ją iš naujo pagrindinio kompiuterio programų sąraše, kad tęstumėte srautą.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Atnaujinama</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Atnaujinami pagrindinio kompiuterio failai...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Šiam srautui išjungta</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Šiam srautui mikrofonas išjungtas. Nustatymuose įjunkite „Įjungti mikrofono srautinį perdavimą“, tada pradėkite srautą iš naujo.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Nepavyko įjungti mikrofono.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Nustatymų failas %1: %2; prieš jį perrašant nepavyko išsaugoti jo kopijos.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Nustatymų failas %1: %2. Ankstesnės jo būsenos kopija išsaugota kaip %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>jame yra neperskaitomas kliento sertifikatas arba raktas</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>nutrūksta pagrindinių kompiuterių sąrašo viduryje</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>nepavyko perskaityti iki galo</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>jame buvo pagrindinis kompiuteris „%1“ be uuid, kurio negalima priskirti jokiam pagrindiniam kompiuteriui; jis praleistas, susiekite tą pagrindinį kompiuterį iš naujo</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>jame buvo antras pagrindinis kompiuteris su uuid %1; jis praleistas</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>jame buvo neperskaitomas pagrindinio kompiuterio „%1“ sertifikatas; susiekite tą pagrindinį kompiuterį iš naujo</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>nepavyko išanalizuoti</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>turėjo pažeistą pagrindinių kompiuterių sąrašo atsarginę kopiją, kurioje dingo pagrindinio kompiuterio „%1“ sertifikatas; jis išlaikytas iš sąrašo</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Srautinis perdavimas</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekrano nustatymai</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Garso nustatymai</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Pagrindinio kompiuterio nustatymai</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Įvesties nustatymai</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Valdiklio nustatymai</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Išorinių įrenginių nustatymai</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Suderinamumas ir diagnostika</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Sąsaja</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen ekosistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Tęsiama %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Paleidžiama %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Nepavyko paleisti %1: klaida %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Patikrinkite ugniasienės ir prievadų peradresavimo taisykles šiems prievadams: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Šio kompiuterio interneto ryšys blokuoja Corvantis. Kol esate prisijungę prie šio tinklo, srautinis perdavimas per internetą gali neveikti.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Patarimas:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Paspauskite %1, kad atjungtumėte seansą</translation>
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
        <translation>USB persiuntimui reikia Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB tunelio konfigūracija nepilna.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB tunelis jau veikia.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Prieš persiųsdami USB įrenginius, susiekite su šiuo pagrindiniu kompiuteriu.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Pagrindinio kompiuterio sertifikatas atmestas: netikėtas sertifikatas</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Pagrindinio kompiuterio sertifikatas atmestas: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Pagrindinis kompiuteris atsiuntė netinkamą USB tunelio atsakymą.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Pagrindiniam kompiuteriui nepavyko paleisti USB persiuntimo.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Pagrindiniam kompiuteriui nepavyko paleisti USB persiuntimo: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB tunelis užsidarė dar neparuošus ryšio.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Nepavyko prisijungti prie vietinės USB tarnybos: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Ryšys su pagrindiniu kompiuteriu nutrūko: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Baigėsi USB tunelio prisijungimo laikas.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win neįdiegtas.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state nepavyko (išėjimo kodas %1). Reikia usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Nepavyko išanalizuoti usbipd state išvesties.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Nepavyko paleisti usbipd. Reikia usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Bendrinimas užklaustas. Atnaujinamas įrenginių sąrašas…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Bendrinimo sustabdymas užklaustas. Atnaujinamas įrenginių sąrašas…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Teisių išplėtimas atšauktas arba nepavyko.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Bendrinti USB įrenginius</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Įrenginys pasikeitė — atlaisvinkite ir bendrinkite iš naujo</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Naudoja macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprijungta</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nepalaikoma</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Naudojama</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Bendrinama</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nebendrinama</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Srauto metu perdangos meniu atidarykite „USB įrenginiai“ ir pasirinkite šį įrenginį, kad aktyvintumėte persiuntimą.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Jei bendrinimas pavyks, perdangos meniu atidarykite „USB įrenginiai“ ir pasirinkite šį įrenginį, kad aktyvintumėte persiuntimą.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Bendrinamą įrenginį perima persiuntimo tarnyba ir jis šiame kompiuteryje tampa nepasiekiamas.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Norėdami grąžinti įrenginį srauto metu, atlaisvinkite jį srauto perdangos meniu USB įrenginiai arba baikite srautą. Corvantis įsimena bendrinimą ir administratoriaus patvirtinimo nereikia.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Norėdami grąžinti įrenginį šiam kompiuteriui, sustabdykite bendrinimą. Bendrinant įrenginys perimamas ir prašoma administratoriaus patvirtinimo; leidimas įsimenamas kelioms minutėms.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Norėdami grąžinti įrenginį, sustabdykite bendrinimą. Bendrinant reikia administratoriaus patvirtinimo, kartą kiekvienam įrenginiui.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB įrenginių nerasta.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB įrenginys</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stabdyti bendrinimą</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd tarnyba neveikia. Paleiskite tarnybą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB persiuntimo tvarkyklė neveikia. Paleiskite VBoxUSBMon kaip administratorius arba paleiskite Windows iš naujo.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Nepavyko patikrinti vietinės USB tarnybos ir tvarkyklės. Patikrinkite usbipd-win diegimą.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Prisijunkite prie mūsų bendruomenės pokalbių grupės</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Pridėti kompiuterį rankiniu būdu</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Yra Corvantis naujinimas: versija %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Ruošiamas naujinimas...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Ryšio IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekrano nustatymai</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Sumažinti</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Išdidinti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Ši Corvantis versija nėra optimizuota jūsų kompiuteriui. Norėdami geriausio srautinio perdavimo našumo, atsisiųskite Corvantis versiją „%1“.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis neaptiko veikiančio aparatiškai spartinamo vaizdo dekoderio. Esant šiai konfigūracijai srautinio perdavimo našumas gali smarkiai suprastėti.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Daugiau informacijos, kaip išspręsti šią problemą, rasite spustelėję mygtuką Žinynas.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Aparatinis spartinimas neveikia XWayland aplinkoje. Tęsiant XWayland aplinkoje srautinio perdavimo našumas gali būti prastas. Pabandykite paleisti su QT_QPA_PLATFORM=wayland arba pereikite prie X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Daugiau informacijos rasite spustelėję mygtuką Žinynas.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis aptiko valdiklių be mygtukų priskyrimo:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Informacijos, kaip priskirti valdiklių mygtukus, rasite spustelėję mygtuką Žinynas.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ar tikrai norite išeiti?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Įveskite pagrindinio kompiuterio IP adresą:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Neturite savo pagrindinio kompiuterio?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 nuomoja debesies pagrindinius kompiuterius, paruoštus srautiniam perdavimui.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Sužinoti daugiau</translation>
    </message>
</context>
</TS>
