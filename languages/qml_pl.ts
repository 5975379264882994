<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Nie można sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Dostępna aktualizacja: wersja %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Używasz najnowszej wersji.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Społeczność open source Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen zgromadził dużą społeczność użytkowników i prowadzi z wieloma z nich pogłębiony dialog. Kierując się tymi szerokimi opiniami z praktyki, społeczność wypracowała systemowe zrozumienie sieci i strumieniowania oraz kompletne, stale ulepszane rozwiązanie obejmujące obraz, dźwięk, dotyk, kontrolery, sieć i pracę na wielu urządzeniach. Ekosystem obejmuje komputery stacjonarne, przenośne konsole z Androidem i Windows, telewizory i przystawki, projektory, urządzenia VR i nie tylko, a jego celem jest bardziej eleganckie, bezkompromisowe strumieniowanie do gier, multimediów, tworzenia i zdalnej współpracy.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Kanał wideo</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Czat społeczności</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Komponenty innych firm</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Ten produkt używa usbipkit (%1) na licencji LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri to główny serwer strumieniowania ekosystemu Harrowfen, instalowany na sterowanym urządzeniu. Łączy klientów Harrowfen z szeroką gamą urządzeń, zapewniając większe możliwości strumieniowania do gier, tworzenia, multimediów, zdalnego sterowania i nie tylko.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Odwiedź</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Obraz i strumieniowanie</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Własna technologia przechwytywania</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Ulepszone WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Ulepszone kodowanie AMD</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Kodowanie w plastrach</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Tryb niskich opóźnień</translation>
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
        <translation>Sterowanie i interakcja</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Natywny dotyk</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Natywne pióro</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Precyzyjny touchpad</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Wirtualna mysz</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Kontroler DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Wibracje HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Dźwięk i współpraca</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Dźwięk immersyjny</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Wibracje z dźwięku</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Zdalny mikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synchronizacja schowka</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Udostępnianie folderów</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienty</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Aplikacje klienckie pełnią rolę pilota dla serwera strumieniowania.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Przydatne linki</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Rozwijany przez społeczność klient na Androida z innym podejściem do sterowania mobilnego, obsługi kontrolerów i funkcji interfejsu.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Pierwszy klient Corvantis dla HarmonyOS NEXT, pionier Corvantis na HarmonyOS, zgodny z ekosystemem Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Narzędzie sieci wirtualnej, które łączy klientów Corvantis z serwerami Duduveri przez internet, gdy nie są w tej samej sieci LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Brak dostępnej przeglądarki zewnętrznej.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Sieć zdalna</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Sieć IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Inna sieć</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (domyślnie)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Wybór automatyczny z przełączaniem awaryjnym</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Bezpośrednie uruchamianie</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryta</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Uruchom grę</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Bezpośrednie uruchamianie</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Uruchamiaj tę aplikację od razu po wybraniu hosta, z pominięciem siatki aplikacji.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ukryj grę</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Ukryj tę grę w siatce aplikacji. Aby zobaczyć ukryte gry, kliknij host prawym przyciskiem myszy i wybierz „%1”.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Zakończ grę</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Brak aplikacji</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Ten komputer nie ma chyba żadnych aplikacji lub część aplikacji jest ukryta</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Wybierz adres IP do połączenia z tym komputerem:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Czy na pewno zakończyć %1? Niezapisane postępy zostaną utracone.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ustawienia ekranu</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Wybierz ekran:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Ekran VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Tryb łączenia ekranów:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Bez tła</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Wybierz styl tła</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Wybierz styl losowych teł na liście komputerów. Możesz go zmienić w dowolnej chwili w ustawieniach programu.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Zdecyduj później</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Wartości zbyt wysokie dla komputera lub połączenia sieciowego mogą powodować opóźnienia, przycięcia lub błędy.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Rozdzielczość i FPS</translation>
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
        <translation>Natywna</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Natywna (bez wycięcia)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience oficjalnie nie obsługuje własnych rozdzielczości, więc nie ustawi rozdzielczości ekranu hosta. Musisz ustawić ją ręcznie w grze.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Rozdzielczości nieobsługiwane przez klienta lub host mogą powodować błędy strumieniowania.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Wprowadź własną rozdzielczość:</translation>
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
        <translation>Własna (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Wprowadź własną liczbę klatek:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Sieć i stabilność</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Te ustawienia dotyczą następnego strumienia. Dostosowania bitrate&apos;u i ochrony przed utratą pakietów można używać niezależnie.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Automatycznie dostosowuj bitrate (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Pozwala zgodnemu hostowi Duduveri obniżać bitrate wideo przy przeciążeniu sieci, w granicach poniższego limitu.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limit bitrate&apos;u wideo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate wideo</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Najwyższy bitrate wideo, jaki może wybrać ABR. FEC zużywa dodatkowe pasmo.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Obniż bitrate przy wolniejszym połączeniu. Podnieś bitrate, aby poprawić jakość obrazu.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Zalecany bitrate zależy od rozdzielczości i liczby klatek. Wpisana wartość pozostaje stała.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Wybrana wartość zostaje zachowana po zmianie rozdzielczości lub liczby klatek.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Użyj zalecanego bitrate&apos;u (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Ochrona przed utratą pakietów (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Użyj ustawień FEC hosta. Wymaga zgodnego hosta; w przeciwnym razie obowiązuje jego domyślne działanie.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Poproś zgodny host o dobór nadmiarowości na podstawie informacji z sieci. W przeciwnym razie obowiązuje jego domyślne działanie.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Ustalona wartość procentowa ma pierwszeństwo przed ustawieniami FEC hosta. 0% wyłącza FEC; wyższe wartości zużywają więcej pasma względem danych wideo. Wymaga zgodnego hosta.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Domyślne hosta</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Stały procent FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Ulepszenia</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Ulepszanie wideo AI (nieobsługiwane przez GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Ulepszanie wideo AI (eksperymentalne)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Ulepszanie wideo AI</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Poprawia jakość obrazu dzięki funkcjom AI karty graficznej.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Ta funkcja skutecznie skaluje obraz, redukuje artefakty kompresji i zwiększa wyrazistość strumieniowanej treści.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Jeśli to możliwe, upewnij się, że w konfiguracji sterownika GPU włączone są odpowiednie ustawienia (np. RTX Video enhancement).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>Renderowanie HDR sprawia różne problemy zależnie od GPU; pracujemy nad tym, ale na razie zalecamy tryb bez HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Pamiętaj, że używanie tej funkcji na laptopie zasilanym z baterii może znacznie szybciej ją rozładowywać.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Skala rozdzielczości strumienia</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Renderuje strumień w rozdzielczości niższej niż wybrana i skaluje go w górę na kliencie.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Ustawienia zdalne</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Używane zamiast powyższych wartości podczas strumieniowania przez internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Rozdzielczość zdalna</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Zdalna liczba klatek</translation>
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
        <translation>Tożsamość %1 zmieniła się od sparowania: system został zainstalowany ponownie albo pod tym adresem odpowiada inny komputer. Ponowne sparowanie uzna nową tożsamość za zaufaną.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Komputer %1 nie jest sparowany. Otwórz Corvantis i sparuj go przed pobraniem listy gier.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Nawiązywanie połączenia z komputerem...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parowanie... Wprowadź „%1” na %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Parowanie zakończone pomyślnie</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 jest już sparowany</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nie udało się połączyć z %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Komputer %1 nie jest sparowany. Otwórz Corvantis i sparuj go przed rozpoczęciem strumieniowania.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nie udało się połączyć z %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nie udało się zakończyć aplikacji, powód: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Nawiązywanie połączenia z komputerem...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Kończenie aplikacji...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Komputer %1 nie jest sparowany. Otwórz Corvantis i sparuj go przed rozpoczęciem strumieniowania.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nie udało się połączyć z %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nie udało się zakończyć aplikacji, powód: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Nie znaleziono aplikacji %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Nawiązywanie połączenia z komputerem...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Wczytywanie listy aplikacji...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Czy na pewno zakończyć %1? Niezapisane postępy zostaną utracone.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Informacja o open source i zgodności</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Wiemy, że open source nie jest łatwe. Każda funkcja, każdy test, każda odpowiedź i każda aktualizacja kosztują prawdziwych ludzi czas i wysiłek. Harrowfen stosuje GPLv3, aby każdy użytkownik mógł uzyskać kod źródłowy, zrozumieć oprogramowanie, swobodnie je zmieniać i przekazywać te wolności dalej.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Wolność i odpowiedzialność</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Zachowuj oryginalne informacje o prawach autorskich i licencji.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Wyraźnie opisuj wprowadzone zmiany.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Rozpowszechniając zmienione lub binarne wersje, udostępniaj odpowiedni kod źródłowy zgodnie z wymogami GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Nie nakładaj dodatkowych warunków ograniczających dalsze używanie, badanie, modyfikowanie lub rozpowszechnianie.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Nie popieramy naruszeń</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Oprogramowaniu, którego naruszenie GPL zostało potwierdzone, a jego dystrybutorzy odmawiają usunięcia naruszenia, Harrowfen nie zapewni specjalnych prac nad zgodnością, rekomendacji, promocji ani dołączania do pakietów.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Nie chodzi o wywoływanie konfliktu. To ochrona pracy współtwórców i prawa każdego użytkownika do uzyskania, sprawdzenia i modyfikowania kodu źródłowego.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Jeśli upoważnienie projektu, dostępność kodu źródłowego lub status licencji nie mogą jeszcze zostać zweryfikowane, społeczność zachowa ostrożność i chętnie przyjmie wyjaśnienia od jego twórców. Nie nazwiemy projektu naruszającym licencję bez dowodów.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Zasady społeczności</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>W przestrzeniach społeczności Harrowfen zabronione jest używanie tego oprogramowania do działań nielegalnych, oszukiwania w grach, tworzenia lub rozpowszechniania cheatów oraz działań naruszających prawa innych; takie działania nie otrzymają wsparcia społeczności.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Szanuj licencje open source i prawa autorskie pierwotnych autorów.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Nie promuj w społeczności oprogramowania z potwierdzonymi, nierozwiązanymi naruszeniami licencji.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Udostępniając oprogramowanie, w miarę możliwości podawaj źródło projektu i informacje o licencji.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Używaj, ulepszaj i wspieraj prawdziwie wolne alternatywy open source.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Jeśli status licencji programu jest niejasny, zapytaj społeczność, zanim zaczniesz go promować.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Na koniec</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Wolność oprogramowania nie utrzymuje się sama. Żyje dzięki wytrwałości każdego programisty i wyborowi każdego użytkownika, by ją szanować i chronić. Dziękujemy, że pomagasz utrzymać społeczność open source wolną, przejrzystą i przyjazną oraz szanujesz ludzi, którzy ją tworzą.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Opiekunowie społeczności open source Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>„%1” nie jest adresem hosta.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parowanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Host nie jest już znany.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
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
        <translation>Sparowany</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Niesparowany</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nie zgłoszono</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nazwa: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktywny adres: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Nazwa parowania: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Adres lokalny: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Adres zdalny: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Adres IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Adres ręczny: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Adres MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Stan parowania: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID uruchomionej gry: %1</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Pełny ekran zwykle daje najlepszą wydajność, ale okno bez ramki może lepiej współpracować z funkcjami takimi jak Spaces w macOS, Alt+Tab, narzędzia do zrzutów ekranu, nakładki ekranowe itp.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Okno bez ramki</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Zalecane)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Rozciągnij obraz</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignoruje proporcje obrazu klienta i hosta, co jest wymagane do wyświetlania sygnałów 3D Half-SBS (Side-By-Side) na urządzeniach AR/XR obsługujących tylko Full-SBS (zwykle 1920x1080 na oko, czyli łącznie 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Wyłączenie V-Sync pozwala na opóźnienie renderowania poniżej jednej klatki, ale może powodować widoczne rozrywanie obrazu</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Równomierne klatki</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Równomierne klatki ograniczają mikroprzycięcia, opóźniając klatki, które przychodzą za wcześnie</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Włącz V-Sync, aby używać równomiernych klatek.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Włącz HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Strumień będzie obsługiwał HDR, ale niektóre gry mogą wymagać monitora HDR na hoście, aby włączyć tryb HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Strumieniowanie HDR nie jest obsługiwane na tym komputerze.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Format HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) to standardowy format HDR. HLG zapewnia lepszą zgodność z ekranami SDR, gdy HDR na hoście nie jest aktywny.</translation>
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
        <translation>Corvantis Rq dla HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Wieloplatformowy klient desktopowy Harrowfen dla Windows, Linux, macOS i Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Klient Harrowfen na Androida dla telefonów, tabletów, telewizorów, radioodtwarzaczy samochodowych i urządzeń Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Natywny klient Harrowfen dla HarmonyOS NEXT na telefony, tablety i urządzenia 2 w 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Klient Quillmere na iPhone&apos;a i iPada, stworzony z myślą o dotyku i kontrolerach</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Natywny klient Harrowfen dla macOS z ulepszoną obsługą HDR, dźwięku, schowka i sterowania</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Telefon z Androidem</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tablet z Androidem</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / przystawka TV</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Radio samochodowe z Androidem</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Telefon z HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tablet z HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 w 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Zaawansowany HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Inteligentny bitrate</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Współpraca na pulpicie</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Wibracje DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Precyzyjna synchronizacja klatek</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Wibracje z dźwięku</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Natywny dotyk</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Natywne pióro</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Zdalny mikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Celowanie żyroskopem</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Interfejs dotykowy</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Przyjazny kontrolerom</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widżety podczas strumienia</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Ulepszanie obrazu</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Dźwięk immersyjny</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synchronizacja schowka</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Sterowanie z niskim opóźnieniem</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Odwiedź</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Obsługiwane platformy</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Kluczowe możliwości</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Oficjalne linki</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>O społeczności open source Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Oparty na technologiach</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>łącząc strumieniowanie z niskim opóźnieniem, precyzyjną synchronizację i pełną prezentację HDR.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Łączy</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>w jedną ścieżkę sterowania do gier, tworzenia i zdalnego sterowania.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Zestawia</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>aby rozszerzyć strumieniowanie od rozrywki po tworzenie i współpracę.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Pliki hosta są gotowe w Eksploratorze.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Pliki hosta nie są zamontowane w tej sesji.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Nie można otworzyć plików hosta w Eksploratorze.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Funkcja mapowania plików jest niedostępna</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Nieprawidłowy identyfikator elementu VFS mapowania plików: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Pliki hosta są gotowe.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Pliki hosta są gotowe. Niektóre duże lub głęboko zagnieżdżone elementy zostały pominięte.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Pliki hosta są gotowe w Eksploratorze. Niektóre duże lub głęboko zagnieżdżone elementy zostały pominięte.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Pliki hosta są niedostępne.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Nie można odświeżyć lokalnej kopii plików hosta.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Nie można utworzyć lokalnej kopii plików hosta.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Nie można skopiować plików hosta.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Nie można zapisać pliku lokalnego: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Wbudowana przeglądarka plików hosta w Corvantis nie jest jeszcze dostępna.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Nie można zamontować plików hosta bez aktywnej sesji z hostem.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Nie można zamontować plików hosta, ponieważ drzewo plików zdalnych jest niedostępne.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Brak dostępnego mechanizmu montowania plików hosta.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Klient protokołu mapowania plików jest niedostępny</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Nie znaleziono folderu udostępnionego</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Nie znaleziono elementu zdalnego</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Nie można otworzyć katalogu do odczytu</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Uchwyt odczytu nie jest otwarty</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Nie można odczytać katalogu</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Nie można otworzyć folderu plików hosta.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Odpowiedź o możliwościach nie jest poprawnym JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Brak adresu hosta, portu HTTPS, certyfikatu lub UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Przekroczono czas pobierania możliwości mapowania plików</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Odpowiedź o możliwościach mapowania plików jest za duża</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Niezgodny certyfikat hosta mapowania plików</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Przekierowania zapytania o możliwości mapowania plików są niedozwolone</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Zapytanie o możliwości nie powiodło się, HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Odrzucono przejście na WebSocket mapowania plików: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Nieprawidłowy nagłówek accept WebSocket mapowania plików</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Odpowiedź na przejście na WebSocket mapowania plików jest za duża</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Przekroczono czas oczekiwania na przejście na WebSocket mapowania plików</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Funkcja mapowania plików jest niedostępna: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Nieprawidłowy URL sesji mapowania plików</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Przekroczono czas otwierania połączenia TLS mapowania plików</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Nie udało się wysłać żądania przejścia na WebSocket mapowania plików</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Sesja WebSocket mapowania plików nie jest połączona</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Nie udało się wysłać wiadomości WebSocket mapowania plików</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Wywołanie RPC mapowania plików już trwa</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID odpowiedzi RPC mapowania plików nie pasuje do żądania</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Nieoczekiwana odpowiedź RPC mapowania plików: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC mapowania plików zwróciło błąd</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Nieobsługiwane flagi ramki WebSocket</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Odebrano od hosta zamaskowaną ramkę WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Nieoczekiwany kod operacji WebSocket %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Nieprawidłowa długość ramki WebSocket</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Ramka WebSocket jest zbyt duża</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Nieprawidłowa ramka sterująca WebSocket</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Host zamknął połączenie WebSocket</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Wiadomość WebSocket jest zbyt duża</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Nieoczekiwana ramka tekstowa WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Nieoczekiwana ramka kontynuacji WebSocket</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Tekst WebSocket nie jest prawidłowym UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Przekroczono czas oczekiwania na ramkę WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Nie można wysłać ramki pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>Odpowiedź WebSocket nie jest prawidłowym JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Nieoczekiwana odpowiedź testu mapowania plików: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Żadne foldery hosta nie są udostępnione. Na hoście kliknij folder prawym przyciskiem myszy i udostępnij go dla Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Udostępnianie plików hosta jest włączone, ale jeszcze nie jest gotowe.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Udostępnianie plików hosta czeka na token sesji. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nieudostępnione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Nie można sprawdzić udostępniania plików hosta: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Pliki hosta są gotowe. W tej sesji foldery udostępnione są tylko do odczytu.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Nie można otworzyć plików hosta.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Nie można połączyć się z plikami hosta: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Nie można wyświetlić zawartości folderu głównego plików hosta: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Nie można przygotować plików hosta.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Pliki hosta są gotowe.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Ten host nie udostępnia plików.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Klawiatura ekranowa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Profil jasności HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Określa metadane ekranu używane przez wirtualny ekran Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktywny</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Włącz HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Użyj domyślnych hosta</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Wykrywaj ekran klienta automatycznie</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Ustaw jasność ręcznie</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Wartości jasności nie są wysyłane. Tolvane Duduveri użyje swoich ustawień domyślnych.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Ekran HDR jest wykrywany przy starcie strumienia. Automatyczne wykrywanie jest obecnie dostępne w systemie Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Użyj skalibrowanych wartości, gdy wykrywanie ekranu jest niedostępne lub podaje niedokładne metadane.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Jasność szczytowa</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nitów</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Jasność minimalna</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Jasność pełnej klatki</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Zakres luminancji HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Percepcyjna skala PQ · przeciągnij znaczniki, aby dostosować. Pozycje pokazują poziomy sygnału HDR, nie rzeczywistą jasność ekranu.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Biel SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Limit PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Pełna klatka</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Wprowadź wartości w kolejności: minimalna ≤ pełnej klatki ≤ szczytowa jasność.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR nieobsługiwane</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Wszystkie aplikacje</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Stan komputera: %1</translation>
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
        <translation>Wybierz IP połączenia</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Wybudź komputer</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testuj sieć</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Usuń komputer</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Jako tła można używać tylko lokalnych plików obrazów</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Wybrany plik obrazu jest niedostępny</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nieobsługiwany format obrazu</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Nie można zdekodować wybranego obrazu</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Nieprawidłowy URL obrazu tła</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Obraz tła jest większy niż 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Serwer teł zwrócił pustą odpowiedź</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Nie można wczytać obrazu tła. Wypróbuj inny obraz.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Nie można zdekodować obrazu tła</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Obraz tła nie jest już dostępny. Odśwież go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Nie można utworzyć katalogu eksportu tła</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Nie można zapisać pliku</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatycznie (zalecane)</translation>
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
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Konfiguracja dźwięku</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Dźwięk przestrzenny 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Dźwięk przestrzenny 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Dźwięk przestrzenny 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Wycisz głośniki hosta podczas strumieniowania</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Aby to ustawienie zadziałało, musisz ponownie uruchomić trwającą grę</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Wycisz dźwięk strumienia, gdy Corvantis nie jest aktywnym oknem</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Wycisza dźwięk Corvantis po przełączeniu Alt+Tab poza strumień lub kliknięciu innego okna.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Włącz przesyłanie mikrofonu (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Tryb łączenia ekranów</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Sterowanie ekranem Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ustawienia hosta</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optymalizuj ustawienia gry do strumieniowania</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Zakończ aplikację na hoście po zakończeniu strumienia</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Po zakończeniu strumienia strumieniowana aplikacja lub gra zostanie zamknięta. Niezapisane postępy zostaną utracone!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Wybierz obraz tła</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Tryb okna</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Wybierz, jak Corvantis ma się otwierać po uruchomieniu.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Zmaksymalizowane</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Zapamiętaj położenie i rozmiar okna</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Przywracaj poprzednie położenie i rozmiar okna przy następnym uruchomieniu Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Wybierz tło wyświetlane na liście komputerów i wspólnych stronach aplikacji.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Źródło tła</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Wybierz fotografię, anime, własne API, obraz lokalny lub brak tła.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotografia (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Własne API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Obraz lokalny</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Bez tła</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Krycie przyciemnienia tła</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Dostosuj krycie ciemnej warstwy na obrazach tła. 0% pozostawia obraz wyraźny; 100% całkowicie go przyciemnia.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API obrazów tła</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Wpisz API obrazów lub bezpośredni URL obrazu. Puste pole przywraca Fotografię.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Lokalny obraz tła</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Wybierz obraz JPG, PNG, WebP lub BMP. Możesz też przeciągnąć jeden obraz na listę komputerów, aby zastąpić tło.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Przywróć domyślne tło</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Wyczyść własne API i obraz lokalny, a następnie wróć do Fotografii.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Powiadomienia i integracje</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Pokazuj ostrzeżenia o jakości połączenia</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Pokazuj ostrzeżenia o konfiguracji</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integracja z Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Pokazuje w statusie Discord nazwę strumieniowanej gry.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Nie wygaszaj ekranu podczas strumieniowania</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Zapobiega włączeniu wygaszacza ekranu lub uśpieniu ekranu podczas strumieniowania.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Sprawdzaj nowe wersje Corvantis przy uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optymalizuj mysz pod pulpit zdalny zamiast gier</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Umożliwia płynne sterowanie myszą bez przechwytywania kursora klienta. Idealne do pulpitu zdalnego, ale nie działa w większości gier.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Podczas strumieniowania możesz to przełączać skrótem Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>UWAGA: z powodu błędu w GeForce Experience ta opcja może nie działać poprawnie, jeśli host ma kilka monitorów.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Pokazuj lokalny kursor</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Sprawia, że kursor myszy klienta jest widoczny w strumieniu.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Podczas strumieniowania możesz to przełączać skrótem Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Zamień lewy i prawy przycisk myszy</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Zamień klawisze Alt i Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Odwróć kierunek przewijania</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Przechwytuj systemowe skróty klawiszowe</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Przechwytuje podczas strumieniowania systemowe skróty klawiszowe, takie jak Alt+Tab, które zwykle obsługuje system klienta.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>UWAGA: niektórych skrótów, np. Ctrl+Alt+Del w Windows, nie może przechwycić żadna aplikacja, w tym Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Tryb przechwytywania</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Wybierz, kiedy przechwytywane są systemowe skróty klawiszowe.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>na pełnym ekranie</translation>
    </message>
    <message>
        <source>always</source>
        <translation>zawsze</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Używaj ekranu dotykowego jako wirtualnego trackpada</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Po zaznaczeniu ekran dotykowy działa jak trackpad. Bez zaznaczenia ekran dotykowy bezpośrednio steruje wskaźnikiem myszy.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Używaj precyzyjnego touchpada, gdy jest dostępny</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Wysyła natywne wielodotykowe punkty styku trackpada do zgodnych hostów Duduveri. Nieobsługiwane urządzenia i hosty przechodzą na sterowanie wskaźnikiem. Zmiany obowiązują od następnego strumienia.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Wibracje DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Wysyła oryginalny sygnał PCM do kanałów 3 i 4 kontrolera DualSense podłączonego przez USB. Punkt końcowy jest sprawdzany przed połączeniem. Zmiany obowiązują od następnego strumienia.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Odbiera skompresowany, przeanalizowany sygnał wibracji i odtwarza go silnikami wibracyjnymi podłączonego kontrolera. Zmiany obowiązują od następnego strumienia.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fizyczny DualSense (natywne wibracje HD)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Symulowany DualSense (analizowane wibracje)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ustawienia kontrolera</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Zamień przyciski A/B i X/Y kontrolera</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Przełącza kontrolery na układ przycisków w stylu Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Martwa strefa gałki</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignoruje wychylenia gałki poniżej tej wartości procentowej, np. aby skompensować dryf. 0% przesyła ruch gałki bez zmian.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Wymuś stałe podłączenie kontrolera nr 1</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Wymusza, by jeden kontroler był zawsze podłączony do hosta, nawet jeśli do tego komputera nie podłączono żadnego kontrolera.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Włączaj tę opcję tylko podczas strumieniowania gry, która nie obsługuje podłączania kontrolerów po uruchomieniu.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Sterowanie myszą kontrolerem przez przytrzymanie przycisku „%1”</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Gdy ta opcja jest wyłączona, przytrzymanie %1 otwiera menu nakładki.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Obsługuj kontroler, gdy Corvantis działa w tle</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Pozwala Corvantis odbierać sygnały z kontrolera, nawet gdy jego okno nie jest aktywne</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Kombinacja wyjścia na kontrolerze</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Domyślna)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Wybierz kombinację przycisków kończącą strumieniowanie. Użyj alternatywnej, jeśli domyślna nie działa na Twoim urządzeniu.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Potok wideo</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Dekoder wideo</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Wymuś dekodowanie programowe</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Wymuś dekodowanie sprzętowe</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Włącz YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Dobre do strumieniowania pulpitu i gier z dużą ilością tekstu, ale niezalecane w dynamicznych grach.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Automatycznie wyszukuj komputery w sieci lokalnej (zalecane)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Automatycznie wykrywaj zablokowane połączenia (zalecane)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Pokazuj statystyki wydajności podczas strumieniowania</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Wyświetla bieżące informacje o wydajności strumienia.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Możesz je przełączyć w dowolnej chwili podczas strumieniowania za pomocą %1 lub %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Nakładka wydajności nie jest obsługiwana na Steam Link ani Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Położenie menu nakładki</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Przy podłączonym kontrolerze przytrzymanie %1 również otwiera menu, jeśli nie wybrano tu opcji „Wyłączone” (wymaga wyłączenia myszy z kontrolera).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Górna krawędź</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Prawa krawędź</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Lewa krawędź</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Pływający przycisk (domyślnie)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Brak urządzenia przechwytywania dźwięku. Ponowna instalacja GeForce Experience powinna rozwiązać ten problem.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Brak klawiatury? Naciśnij %1, aby otworzyć klawiaturę ekranową.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Menu nakładki</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Szybkie akcje</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Położenie menu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Pliki hosta</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Urządzenia USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktywuj urządzenie</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Mysz z kontrolera</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Zamknij Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Statystyki wydajności</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Tryb myszy</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Pokaż/ukryj kursor</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Zwolnij mysz</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Wklej ze schowka</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Blokada obszaru wskaźnika</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Górna krawędź</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Prawa krawędź</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Lewa krawędź</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Pływający przycisk</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Nie znaleziono urządzeń</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Łączenie — wybierz, aby anulować</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Połączono — wybierz, aby zwolnić</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Zwalnianie</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Wybierz, aby aktywować</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Nie można zapisać tożsamości klienta w %1; parowanie przerwane</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Nie można zapisać listy hostów w %1: plik nie jest zapisywalny; parowanie przerwane</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Sparowano z %1, ale nie można zapisać listy hostów w %2; klient nie będzie pamiętał tego parowania</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Komputery</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Nie można połączyć się z podanym komputerem.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Połączenie internetowe tego komputera blokuje Corvantis. Strumieniowanie przez internet może nie działać w tej sieci.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Kliknij przycisk Pomoc, aby poznać możliwe rozwiązania.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Nie można otworzyć listy aplikacji dla %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Brak dostępnych adresów IP połączenia dla %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Wybierz adres IP do połączenia z %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Wersja GeForce Experience na %1 nie jest obsługiwana przez tę kompilację Corvantis. Zaktualizuj Corvantis, aby strumieniować z %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Brak komputerów</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Automatyczne wykrywanie komputerów jest wyłączone. Dodaj komputer ręcznie.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Wyszukiwanie zgodnych hostów w sieci lokalnej...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Automatyczne wykrywanie komputerów jest tu niedostępne. Dodaj komputer po adresie przyciskiem Dodaj komputer (+) w prawym górnym rogu.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Wprowadź %1 na hoście. To okno zamknie się po zakończeniu parowania.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Jeśli na hoście działa Duduveri, przejdź do interfejsu WWW Duduveri, aby wprowadzić PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Czy na pewno usunąć „%1”?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Nie można wykonać testu sieci, ponieważ żaden z serwerów testowych Corvantis nie był osiągalny z tego komputera. Sprawdź połączenie z internetem lub spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Ta sieć nie wydaje się blokować Corvantis. Jeśli nadal masz problemy z połączeniem, sprawdź ustawienia zapory komputera.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Jeśli próbujesz strumieniować przez internet, zainstaluj Corvantis Internet Hosting Tool na komputerze do gier i uruchom dołączony Internet Streaming Tester, aby sprawdzić jego połączenie z internetem.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bieżące połączenie sieciowe komputera wydaje się blokować Corvantis. Strumieniowanie przez internet może nie działać w tej sieci.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Zablokowane porty sieciowe:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis testuje połączenie sieciowe, aby ustalić, czy wymagane porty są zablokowane.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>To może potrwać kilka sekund…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Wprowadź nową nazwę tego komputera:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Nie można zmienić IP połączenia dla %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Przywrócono Fotografię.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Nie można wczytać lokalnego tła. Przywrócono Fotografię.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Upuszczaj po jednym obrazie lokalnym.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Upuść, aby ustawić tapetę</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Zapisz tapetę</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Odśwież tapetę</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Odczekaj co najmniej 10 sekund między odświeżeniami.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Obrazy Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Zapisano obraz: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Zapis nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Wynik zapisu</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Nie można dodać %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>jego odpowiedzi nie można uznać za host</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>nie wysłał unikatowego identyfikatora, więc nie można go odróżnić od innych hostów</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN z komputera nie pasuje. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Nie można parować, gdy na hoście nadal trwa poprzednia sesja. Zakończ uruchomione gry lub uruchom host ponownie, a następnie spróbuj sparować jeszcze raz.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parowanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Trwa już inna próba parowania.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience zwrócił błąd: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Działająca gra nie została uruchomiona z tego komputera. Zakończ grę na hoście ręcznie lub użyj urządzenia, z którego ją uruchomiono.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Brak dostępnej przeglądarki zewnętrznej.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Sprawdzanie środowiska…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Moduł jądra USB/IP nie jest załadowany. Corvantis załaduje go automatycznie przy udostępnianiu urządzenia.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Sterownik USB nie działa. Uruchom VBoxUSBMon jako administrator lub uruchom ponownie system Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Nie można zweryfikować dołączonej usługi udostępniania USB. Zainstaluj ponownie Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Nie można zweryfikować środowiska udostępniania USB. Sprawdź instalację usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Nie można zweryfikować usługi i sterownika USB. Sprawdź instalację usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Gotowe</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Usługa działa</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Zainstalowano (v%1). Demon usbipd nie działa; Corvantis uruchomi go przy udostępnianiu urządzenia.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Zainstalowano (v%1). Usługa usbipd nie działa.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Brak dołączonej usługi udostępniania USB. Zainstaluj ponownie Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Nie zainstalowano. Do udostępniania urządzeń USB wymagane jest narzędzie usbip. Zainstaluj pakiet USB/IP swojej dystrybucji (usbip-utils lub linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Nie zainstalowano. Do udostępniania urządzeń USB wymagany jest usbipd-win.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Przekierowanie urządzeń USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Udostępniaj hostowi strumienia lokalne kontrolery i inne urządzenia peryferyjne. Przekierowanie jest potwierdzane dla każdego urządzenia podczas strumienia i można je zatrzymać w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Włącz przekierowanie urządzeń USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Po wyłączeniu strumieniowanie nie wykrywa ani nie uruchamia żadnej usługi przekierowania USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Usługa udostępniania USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Zainstaluj / napraw</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Udostępnione urządzenia</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Wybierz urządzenia, które można przekierować do hosta strumienia. Udostępnienie przejmuje urządzenie na tym komputerze.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Zarządzaj urządzeniami…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Dostępność urządzeń</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Urządzenia zarządzane przez sam macOS — klawiatury, myszy, pamięci masowe i kamery — są oznaczone jako „Używane przez macOS” i nie można ich udostępnić bez uprawnień administratora.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Udostępnione urządzenie jest przejmowane przez sterownik USB/IP i przestaje działać na tym komputerze, dopóki go nie zwolnisz. Pierwsze udostępnienie wymaga potwierdzenia administratora; zgoda jest pamiętana przez kilka minut.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Dźwięk mikrofonu nie jest przesyłany przez przekierowanie USB. Do rozmów głosowych używaj funkcji mikrofonu w strumieniu.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Przekazywanie USB wymaga systemu Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Nie można pobrać obrazu tła. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Przekroczono czas pobierania tła</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Nieprawidłowy łańcuch przekierowań Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Nieprawidłowy lub zbyt duży obraz Pipw</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Obraz Pipw przekracza limit 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Nieprawidłowe przekierowanie Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API Pipw nie zwróciło przekierowania do obrazu</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Obraz Pipw jest niedostępny</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Ten obraz tła jest niedostępny. Wypróbuj inny obraz.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Aktualizacja w aplikacji nie jest obsługiwana w tej instalacji.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Aktualizacja już trwa.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Nieprawidłowy URL aktualizacji.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Nie znaleziono pakietu aktualizacji dla tego wydania.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Pakiet aktualizacji ma nieprawidłowe informacje o integralności.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Bieżący folder Corvantis nie jest zapisywalny. Przenieś Corvantis w zapisywalne miejsce, uruchom go z wystarczającymi uprawnieniami albo pobierz i zainstaluj aktualizację ręcznie.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Nie można utworzyć folderu tymczasowego dla aktualizacji.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Nie można utworzyć pakietu aktualizacji na dysku.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Za mało wolnego miejsca na dysku dla aktualizacji. Potrzeba około %1 MB.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Nie można ustalić ilości wolnego miejsca na dysku dla aktualizacji.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Błąd podczas zapisywania pakietu aktualizacji na dysk.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Pobieranie aktualizacji... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Pobieranie aktualizacji... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Nie udało się pobrać aktualizacji: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Weryfikowanie aktualizacji...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Nie można przygotować instalatora aktualizacji.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Nie można uruchomić programu aktualizującego.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Instalowanie aktualizacji i ponowne uruchamianie Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Nie można zweryfikować pobranego pakietu aktualizacji.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Pobrany pakiet aktualizacji nie przeszedł kontroli integralności.</translation>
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
        <translation>Kończenie %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Jak na hoście</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Użyj ustawienia hosta Duduveri bez zmieniania go.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Tryb bez operacji</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Wyślij tryb bez operacji i zachowaj bieżący układ ekranów.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Tryb aktywacji</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktywuj wybrany ekran do strumieniowania.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Główny tryb strumieniowania</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktywuj wybrany ekran i ustaw go jako główny.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Dodatkowy tryb strumieniowania</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Zachowaj bieżący ekran główny i użyj wybranego jako dodatkowego.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Tryb wyłącznego ekranu</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Używaj tylko wybranego ekranu i wyłącz pozostałe.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Wybrano</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Wybierz IP połączenia</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Ostrzeżenie: ten adres nie został jeszcze zweryfikowany przez odpytywanie.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>„Auto” używa domyślnego wyboru adresu z automatycznym przełączaniem awaryjnym. Wybranie konkretnego IP przypina połączenie do tego adresu.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Host przestał odpowiadać (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Sprawdź, czy jest włączony i podłączony do sieci, a następnie ponownie uruchom strumień.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Wolne połączenie z komputerem
Zmniejsz bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Słabe połączenie z komputerem</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Wersja GeForce Experience na %1 nie jest obsługiwana przez tę kompilację Corvantis. Zaktualizuj Corvantis, aby strumieniować z %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Wybrany tryb myszy dla pulpitu zdalnego może powodować problemy w grach.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Wymuszone dekodowanie programowe może pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono AV1 bez obsługi przez GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Oprogramowanie hosta lub GPU nie obsługuje kodowania AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono HEVC bez obsługi przez GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Host nie obsługuje kodowania HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono H.264 bez obsługi przez GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Host i klient nie obsługują wspólnych kodeków wideo. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU klienta nie obsługuje dekodowania H.264. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR nie jest obsługiwany z kodekiem H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Host nie obsługuje strumieniowania HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono HDR bez obsługi przez GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU tego komputera nie obsługuje dekodowania AV1 Main10 do strumieniowania HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU tego komputera nie obsługuje dekodowania HEVC Main10 do strumieniowania HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU tego komputera nie obsługuje 10-bitowego dekodowania HEVC ani AV1 do strumieniowania HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Host i klient nie obsługują wspólnych kodeków wideo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Host nie obsługuje strumieniowania YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Host nie obsługuje strumieniowania YUV 4:4:4 dla wybranego kodeka wideo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono YUV 4:4:4 bez obsługi przez GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU tego komputera nie obsługuje dekodowania YUV 4:4:4 dla wybranego kodeka wideo.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Strumieniowanie 4K wymaga GeForce Experience 3.0 lub nowszego.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Wybrane ustawienie dźwięku przestrzennego nie jest obsługiwane przez bieżące urządzenie audio.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Nie można otworzyć urządzenia audio. Dźwięk będzie niedostępny w tej sesji.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Podłączony kontroler nie ma mapowania i nie będzie działać. Zajrzyj do pomocy Corvantis, aby to rozwiązać.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU hosta nie obsługuje strumieniowania wideo w rozdzielczości powyżej 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Kodek H.264 nie obsługuje rozdzielczości wideo powyżej 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Wybrany kodek i wymuszone dekodowanie sprzętowe są niezgodne. GPU tego komputera nie obsługuje dekodowania wybranego kodeka.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Nie można wymusić dekodowania sprzętowego, ponieważ GPU tego komputera go nie obsługuje.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Wybrano wibracje fizycznego DualSense, ale nie znaleziono jeszcze aktywnego czterokanałowego punktu końcowego audio DualSense przez USB. Corvantis będzie sprawdzać dalej w trakcie tego strumienia.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Host zwrócił błąd: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Sprawdzanie udostępniania plików hosta...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Udostępnianie plików hosta jest niedostępne.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Przygotowywanie plików hosta...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Udostępnianie plików hosta jest niedostępne. Ponawianie...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Ponawianie...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Przygotowywanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Nie można otworzyć plików hosta.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Pliki hosta są gotowe.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Pliki hosta są gotowe, ale folder się nie otworzył. Sprawdź %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Nie można zainicjować dekodera wideo. Sprawdź ustawienia strumieniowania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Połączenie przerwane. Ponowne łączenie... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Połączono ponownie</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Host zgłosił krytyczny błąd kodowania wideo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Spróbuj wyłączyć tryb HDR, zmienić rozdzielczość strumieniowania lub zmienić rozdzielczość ekranu hosta.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Podczas uruchamiania strumieniowania na hoście wystąpił błąd.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Upewnij się, że na hoście nie są otwarte treści chronione przez DRM. Możesz też spróbować uruchomić host ponownie.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Połączenie sieciowe działa słabo. Zmniejsz bitrate wideo w ustawieniach lub użyj szybszego połączenia.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Nie odebrano obrazu od hosta.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Sprawdź reguły zapory i przekierowania portów dla portów: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Połączenie zakończone</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Urządzenie USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Brak udostępnionych urządzeń</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Dostępne: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Inne urządzenie USB jest już przekierowywane.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Tego urządzenia USB nie można przekierować.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Przekierowanie USB jest niedostępne dla tego hosta.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Sprawdzanie obsługi przekierowania USB na hoście</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Zaktualizuj Duduveri, aby korzystać z automatycznej konfiguracji przekierowania USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Włącz przekierowanie USB w ustawieniach Duduveri i uruchom ponownie host.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Przekierowanie USB na hoście jest niedostępne. Sprawdź jego sterownik i ustawienia.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Nie można sprawdzić przekierowania USB na hoście. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Tunel USB połączony. Sprawdź dostępność urządzenia na hoście.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Zwalnianie</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 nie jest już uruchomione na hoście.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Uruchom ją ponownie z listy aplikacji hosta, aby kontynuować strumieniowanie.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Odświeżanie</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Odświeżanie plików hosta...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Wyłączony w tej transmisji</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Mikrofon jest wyłączony w tej transmisji. Włącz „Włącz przesyłanie mikrofonu” w ustawieniach, a następnie rozpocznij transmisję ponownie.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Nie można uruchomić mikrofonu.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Plik ustawień %1: %2. Przed nadpisaniem nie udało się zachować kopii pliku.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Plik ustawień %1: %2. Kopia pliku w poprzedniej postaci została zachowana jako %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>zawiera nieczytelny certyfikat lub klucz klienta</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>urywa się w środku listy hostów</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>nie dał się odczytać w całości</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>zawierał host „%1” bez uuid, do którego nie można dopasować żadnego hosta; pominięto go, sparuj ten host ponownie</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>zawierał drugi host z uuid %1; pominięto go</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>zawierał nieczytelny certyfikat hosta „%1”; sparuj ten host ponownie</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>nie dał się przetworzyć</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>zawierał uszkodzoną kopię zapasową listy hostów, w której brakowało certyfikatu hosta „%1”; zachowano go z listy</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Transmisja</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ustawienia ekranu</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ustawienia hosta</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Ustawienia sterowania</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ustawienia kontrolera</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Urządzenia peryferyjne</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Zgodność i diagnostyka</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Ekosystem Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Wznawianie %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Uruchamianie %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Nie udało się uruchomić %1: błąd %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Sprawdź zaporę i reguły przekierowania portów dla portów: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Połączenie internetowe tego komputera blokuje Corvantis. Strumieniowanie przez internet może nie działać w tej sieci.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Wskazówka:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Naciśnij %1, aby rozłączyć sesję</translation>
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
        <translation>Przekazywanie USB wymaga systemu Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Konfiguracja tunelu USB jest niekompletna.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Tunel USB już działa.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Sparuj ten host przed przekierowaniem urządzeń USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Certyfikat hosta został odrzucony: nieoczekiwany certyfikat</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Certyfikat hosta został odrzucony: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Host wysłał nieprawidłową odpowiedź tunelu USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Host nie mógł uruchomić przekierowania USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Host nie mógł uruchomić przekierowania USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Tunel USB został zamknięty, zanim połączenie było gotowe.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Połączenie z lokalną usługą USB nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Utracono połączenie z hostem: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Przekroczono czas oczekiwania na połączenie tunelu USB.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Błąd usbipd state (kod %1). Wymagany usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Nie można przetworzyć wyniku usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Nie można uruchomić usbipd. Wymagany usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Zażądano udostępnienia. Odświeżanie listy urządzeń…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Zażądano zatrzymania udostępniania. Odświeżanie listy urządzeń…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Podniesienie uprawnień zostało anulowane lub nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Udostępnij urządzenia USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Urządzenie się zmieniło — zwolnij je i udostępnij ponownie</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Używane przez macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niepodłączone</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Udostępnione</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nieudostępnione</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Podczas strumienia otwórz Urządzenia USB w nakładce i wybierz to urządzenie, aby aktywować przekierowanie.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Jeśli udostępnienie się powiedzie, otwórz Urządzenia USB w nakładce i wybierz to urządzenie, aby aktywować przekierowanie.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Udostępnione urządzenie jest przejmowane przez usługę przekierowania i staje się niedostępne na tym komputerze.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Aby odzyskać urządzenie podczas strumienia, zwolnij je w menu Urządzenia USB w nakładce strumienia lub zakończ strumień. Corvantis pamięta udostępnienie i nie wymaga potwierdzenia administratora.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Zatrzymaj udostępnianie, aby przywrócić urządzenie lokalnie. Udostępnienie przejmuje urządzenie i wymaga potwierdzenia administratora; zgoda jest pamiętana przez kilka minut.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Zatrzymaj udostępnianie, aby przywrócić urządzenie. Udostępnienie wymaga potwierdzenia administratora, raz dla każdego urządzenia.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Nie znaleziono urządzeń USB.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Urządzenie USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Usługa usbipd nie działa. Uruchom usługę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Sterownik przekierowania USB nie działa. Uruchom VBoxUSBMon jako administrator lub uruchom ponownie system Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Nie można zweryfikować lokalnej usługi i sterownika USB. Sprawdź instalację usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Dołącz do czatu społeczności</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Dodaj komputer ręcznie</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Dostępna aktualizacja Corvantis: wersja %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Przygotowywanie aktualizacji...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP połączenia</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ustawienia ekranu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Ta wersja Corvantis nie jest zoptymalizowana dla Twojego komputera. Pobierz wersję Corvantis „%1”, aby uzyskać najlepszą wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis nie wykrył działającego dekodera wideo z akceleracją sprzętową. W tej konfiguracji wydajność strumieniowania może być mocno obniżona.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Kliknij przycisk Pomoc, aby dowiedzieć się, jak rozwiązać ten problem.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Akceleracja sprzętowa nie działa w XWayland. Dalsza praca w XWayland może pogorszyć wydajność strumieniowania. Spróbuj uruchomić z QT_QPA_PLATFORM=wayland lub przełącz się na X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Kliknij przycisk Pomoc, aby dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis wykrył kontrolery bez mapowania:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Kliknij przycisk Pomoc, aby dowiedzieć się, jak zmapować kontrolery.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Wprowadź adres IP hosta:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Nie masz własnego hosta?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 wynajmuje hosty w chmurze gotowe do strumieniowania.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
</TS>
