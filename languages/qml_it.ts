<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Impossibile cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Aggiornamento disponibile: versione %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Stai usando la versione più recente.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Community open source Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen ha riunito una vasta community di utenti e ha mantenuto un dialogo approfondito con molti di loro. Guidata da questo ampio riscontro sul campo, la community ha sviluppato una comprensione sistematica di rete e streaming, e una soluzione completa e in continuo miglioramento per video, audio, touch, controller, rete e uso su più dispositivi. L&apos;ecosistema comprende PC desktop, console portatili Android e Windows, TV e set-top box, proiettori, visori VR e altro ancora, e punta a un&apos;esperienza di streaming più elegante e senza compromessi per gioco, media, creatività e collaborazione a distanza.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Canale video</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Gruppo di chat</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Avvisi di terze parti</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Questo prodotto usa usbipkit (%1), distribuito con licenza LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri è il server di streaming principale dell&apos;ecosistema Harrowfen e si installa sul dispositivo controllato. Collega i client Harrowfen a un&apos;ampia gamma di dispositivi per offrire funzionalità di streaming più avanzate per gioco, creatività, media, controllo remoto e altro ancora.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visita ora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Immagine e streaming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Tecnologia di acquisizione proprietaria</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC avanzato</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Codifica AMD avanzata</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Codifica a slice</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Modalità a bassa latenza</translation>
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
        <translation>Input e interazione</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Touch nativo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Penna nativa</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Touchpad di precisione</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Mouse virtuale</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Controller DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Feedback aptico HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Audio e collaborazione</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Audio immersivo</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Aptica audio</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Microfono remoto</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sincronizzazione appunti</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Condivisione cartelle</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Le applicazioni client controllano il server di streaming.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Link amici</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Un client Android potenziato dalla community, con un approccio alternativo all&apos;input mobile, al supporto dei controller e alle funzioni dell&apos;interfaccia.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Il primo client Corvantis creato per HarmonyOS NEXT, pioniere di Corvantis su HarmonyOS e compatibile con l&apos;ecosistema Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Uno strumento di rete virtuale che collega i client Corvantis ai server Duduveri tramite Internet quando non si trovano sulla stessa LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Nessun browser esterno disponibile.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Rete remota</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Rete IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Altra rete</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (predefinito)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Selezione automatica con fallback</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Avvio diretto</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Riprendi gioco</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Avvia gioco</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Avvio diretto</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Avvia subito questa app quando l&apos;host viene selezionato, senza passare dalla griglia delle app.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Nascondi gioco</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Nasconde questo gioco dalla griglia delle app. Per accedere ai giochi nascosti, fai clic destro sull&apos;host e scegli %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Riprendi gioco</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Esci dal gioco</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Nessuna app</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Questo computer non sembra avere applicazioni, oppure alcune applicazioni sono nascoste</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Seleziona l&apos;indirizzo IP per connetterti a questo PC:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vuoi davvero chiudere %1? I progressi non salvati andranno persi.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Impostazioni schermo</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Seleziona schermo:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Schermo VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Modalità di combinazione schermi:</translation>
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
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Scegli uno stile di sfondo</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Scegli lo stile degli sfondi casuali mostrati nell&apos;elenco dei computer. Puoi cambiarlo in qualsiasi momento nelle Impostazioni software.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidi più tardi</translation>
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
        <translation>Valori troppo alti per il tuo PC o la tua connessione di rete possono causare lag, scatti o errori.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Risoluzione e FPS</translation>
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
        <translation>Nativa</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Nativa (escluso notch)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Le risoluzioni personalizzate non sono supportate ufficialmente da GeForce Experience, quindi la risoluzione dello schermo dell&apos;host non verrà impostata. Dovrai impostarla manualmente nel gioco.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Le risoluzioni non supportate dal client o dal PC host possono causare errori di streaming.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Inserisci una risoluzione personalizzata:</translation>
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
        <translation>Personalizzata (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Inserisci una frequenza dei fotogrammi personalizzata:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Rete e stabilità</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Queste impostazioni si applicano al prossimo streaming. La regolazione del bitrate e la protezione dalla perdita di pacchetti possono essere usate separatamente.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Regola automaticamente il bitrate (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Consente a un host Duduveri compatibile di ridurre il bitrate video quando la rete è congestionata, fino al limite indicato sotto.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limite bitrate video</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Il bitrate video massimo che ABR può selezionare. FEC aggiunge banda extra.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Riduci il bitrate sulle connessioni lente. Aumentalo per migliorare la qualità dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Il bitrate consigliato segue risoluzione e frequenza dei fotogrammi. Inserendo un valore, resta fisso.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Il valore scelto viene mantenuto quando cambiano risoluzione o frequenza dei fotogrammi.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Usa il bitrate consigliato (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Protezione dalla perdita di pacchetti (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Usa le impostazioni FEC dell&apos;host. Richiede un host compatibile; altrimenti si usa il suo comportamento predefinito.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Chiede a un host compatibile di scegliere la ridondanza in base al riscontro della rete. Altrimenti si usa il suo comportamento predefinito.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>La tua percentuale fissa ha la precedenza sulle impostazioni FEC dell&apos;host. 0% disattiva FEC; valori più alti aggiungono più banda rispetto ai dati video. Richiede un host compatibile.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Predefinito dell&apos;host</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Percentuale FEC fissa</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Miglioramenti</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Miglioramento video IA (non supportato dalla GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Miglioramento video IA (sperimentale)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Miglioramento video IA</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Migliora la qualità video sfruttando le funzioni di miglioramento IA della GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Questa funzione esegue l&apos;upscaling, riduce gli artefatti di compressione e migliora la nitidezza dei contenuti in streaming.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Se disponibili, assicurati che le impostazioni appropriate (ad es. RTX Video Enhancement) siano attivate nella configurazione del driver della GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>Il rendering HDR presenta vari problemi a seconda della GPU usata; ci stiamo lavorando, ma per ora consigliamo di usare la modalità non HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Tieni presente che usare questa funzione su portatili alimentati a batteria può consumare molta batteria.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Scala della risoluzione dello streaming</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Esegue il rendering dello streaming a una risoluzione inferiore a quella scelta e lo ingrandisce sul client.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Valori per lo streaming remoto</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Usati al posto dei valori sopra durante lo streaming via Internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Risoluzione remota</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Frequenza fotogrammi remota</translation>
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
        <translation>L&apos;identità di %1 è cambiata dall&apos;associazione: è stato reinstallato oppure un altro computer risponde al suo indirizzo. Associandolo di nuovo si considererà attendibile la nuova identità.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Il computer %1 non è associato. Apri Corvantis per associarlo prima di recuperare l&apos;elenco dei giochi.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connessione al PC in corso...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Associazione in corso... Inserisci &quot;%1&quot; su %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Associazione completata</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 è già associato</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossibile connettersi a %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Il computer %1 non è associato. Apri Corvantis per associarlo prima di avviare lo streaming.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossibile connettersi a %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Impossibile chiudere l&apos;app, motivo: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connessione al PC in corso...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Chiusura dell&apos;app...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Il computer %1 non è associato. Apri Corvantis per associarlo prima di avviare lo streaming.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossibile connettersi a %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Impossibile chiudere l&apos;app, motivo: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Impossibile trovare l&apos;applicazione %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connessione al PC in corso...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Caricamento elenco app...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vuoi davvero chiudere %1? I progressi non salvati andranno persi.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Avviso su open source e compatibilità</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Sappiamo che l&apos;open source non è facile. Ogni funzione, ogni test, ogni risposta e ogni aggiornamento di manutenzione costa tempo e fatica a persone reali. Harrowfen segue la GPLv3 affinché ogni utente possa ottenere il codice sorgente, capire il software, modificarlo liberamente e trasmettere queste libertà.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Libertà e responsabilità</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Mantieni le note originali di copyright e di licenza.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Indica chiaramente cosa hai modificato.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Quando distribuisci versioni modificate o binarie, fornisci il codice sorgente corrispondente come richiesto dalla GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Non imporre condizioni aggiuntive che limitino l&apos;uso, lo studio, la modifica o la ridistribuzione a valle.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Non sosterremo le violazioni</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Per il software che viola la GPL in modo accertato e i cui distributori rifiutano di correggere la violazione, Harrowfen non fornirà lavoro di compatibilità dedicato, raccomandazioni, promozione o integrazione.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Non si tratta di creare conflitti. Serve a proteggere il lavoro dei contributori e il diritto di ogni utente di ottenere, esaminare e modificare il codice sorgente.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Se l&apos;autorizzazione, la disponibilità del codice sorgente o lo stato della licenza di un progetto non possono ancora essere verificati, la community resterà cauta e accoglierà volentieri chiarimenti dai suoi sviluppatori. Non etichetteremo un progetto come illecito senza prove.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Accordo della community</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Negli spazi della community Harrowfen è vietato usare questo software per attività illegali, barare nei giochi, sviluppare o distribuire cheat o tenere comportamenti che violano i diritti altrui; tali usi non riceveranno supporto dalla community.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Rispetta le licenze open source e i diritti d&apos;autore degli autori originali.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Non promuovere nella community software con violazioni di licenza accertate e non risolte.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Quando condividi software, indica se possibile la fonte del progetto e le informazioni sulla licenza.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Usa, migliora e sostieni alternative davvero libere e open source.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Se lo stato della licenza di un programma non è chiaro, chiedi alla community prima di promuoverlo.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Un&apos;ultima nota</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>La libertà del software non si mantiene da sola. Vive grazie alla costanza di ogni sviluppatore e alla scelta di ogni utente di rispettarla e proteggerla. Grazie per aiutare a mantenere la community open source libera, trasparente e accogliente, e per rispettare le persone che la costruiscono.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— I maintainer della community open source Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; non è un indirizzo host.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Associazione non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>L&apos;host non è più noto.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Associato</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Non associato</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Non comunicato</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Indirizzo attivo: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Nome associazione: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Indirizzo locale: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Indirizzo remoto: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Indirizzo IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Indirizzo manuale: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Indirizzo MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Stato associazione: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID gioco in esecuzione: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Porta HTTPS: %1</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Lo schermo intero offre in genere le prestazioni migliori, ma la finestra senza bordi può funzionare meglio con funzioni come Spaces di macOS, Alt+Tab, strumenti di screenshot, overlay a schermo, ecc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Finestra senza bordi</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Consigliato)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Adatta l&apos;immagine allo schermo</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignora le proporzioni del client e del PC host; necessario per mostrare segnali 3D Half-SBS (Side-By-Side) su dispositivi AR/XR che supportano solo Full-SBS (di solito 1920x1080 per occhio, cioè una risoluzione totale di 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Disattivare V-Sync consente una latenza di rendering inferiore a un fotogramma, ma può causare tearing visibile</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Il frame pacing riduce i micro-scatti ritardando i fotogrammi che arrivano troppo presto</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Attiva V-Sync per usare il frame pacing.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Attiva HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Lo streaming supporterà l&apos;HDR, ma alcuni giochi potrebbero richiedere un monitor HDR sul PC host per attivare la modalità HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Lo streaming HDR non è supportato su questo PC.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Formato HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) è il formato HDR standard. HLG offre una migliore compatibilità con gli schermi SDR quando l&apos;HDR non è attivo sull&apos;host.</translation>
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
        <translation>Corvantis Rq per HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Client desktop multipiattaforma di Harrowfen per Windows, Linux, macOS e Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Client Android di Harrowfen per smartphone, tablet, TV, autoradio e dispositivi Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Client nativo di Harrowfen per HarmonyOS NEXT su smartphone, tablet e dispositivi 2-in-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Client Quillmere per iPhone e iPad, pensato per il touch e adatto ai controller</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Client macOS nativo di Harrowfen con HDR, audio, appunti e input migliorati</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Smartphone Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tablet Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Autoradio Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Smartphone HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tablet HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-in-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR avanzato</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Bitrate intelligente</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Collaborazione desktop</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Aptica DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Sincronizzazione precisa dei fotogrammi</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Aptica audio</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Touch nativo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Penna nativa</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Microfono remoto</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Mira giroscopica</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Interfaccia per il touch</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Adatto ai controller</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widget durante lo streaming</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Miglioramento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Audio immersivo</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sincronizzazione appunti</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Input a bassa latenza</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visita ora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Piattaforme supportate</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Funzionalità principali</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Link ufficiali</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Informazioni sulla community open source Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Basato su</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>per unire streaming a bassa latenza, sincronizzazione precisa e una resa HDR completa.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>in un unico percorso di input per gioco, creatività e controllo remoto.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Riunisce</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>per estendere lo streaming dall&apos;intrattenimento alla creatività e alla collaborazione.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>I file dell&apos;host sono pronti in Esplora file.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>I file dell&apos;host non sono montati per questa sessione.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Impossibile aprire i file dell&apos;host in Esplora file.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>La mappatura dei file non è disponibile</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ID elemento VFS della mappatura file non valido: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>I file dell&apos;host sono pronti.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>I file dell&apos;host sono pronti. Alcuni elementi di grandi dimensioni o troppo annidati sono stati ignorati.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>I file dell&apos;host sono pronti in Esplora file. Alcuni elementi di grandi dimensioni o troppo annidati sono stati ignorati.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>I file dell&apos;host non sono disponibili.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Impossibile aggiornare l&apos;istantanea locale dei file dell&apos;host.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Impossibile creare l&apos;istantanea locale dei file dell&apos;host.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Impossibile copiare i file dell&apos;host.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Impossibile scrivere il file locale: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Il browser integrato di Corvantis per i file dell&apos;host non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>I file dell&apos;host non possono essere montati senza una sessione attiva con l&apos;host.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>I file dell&apos;host non possono essere montati perché l&apos;albero dei file remoto non è disponibile.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Nessun provider di montaggio per i file dell&apos;host disponibile.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Il client del protocollo di mappatura dei file non è disponibile</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Cartella condivisa non trovata</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Elemento remoto non trovato</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Impossibile aprire una directory in lettura</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>L&apos;handle di lettura non è aperto</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Impossibile leggere una directory</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Impossibile aprire la cartella dei file dell&apos;host.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>La risposta sulle funzionalità non era JSON valido: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Indirizzo host, porta HTTPS, certificato o UUID mancante</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Timeout durante il recupero delle funzionalità di mappatura file</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>La risposta sulle funzionalità di mappatura file è troppo grande</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Il certificato dell&apos;host per la mappatura file non corrisponde</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>I reindirizzamenti delle funzionalità di mappatura file non sono consentiti</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Richiesta delle funzionalità non riuscita con HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>L&apos;upgrade WebSocket della mappatura file è stato rifiutato: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>L&apos;intestazione accept WebSocket della mappatura file non è valida</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>La risposta all&apos;upgrade WebSocket della mappatura file è troppo grande</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Timeout in attesa dell&apos;upgrade WebSocket della mappatura file</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>La mappatura dei file non è disponibile: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>L&apos;URL della sessione di mappatura file non è valido</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Timeout durante l&apos;apertura della connessione TLS della mappatura file</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Invio della richiesta di upgrade WebSocket della mappatura file non riuscito</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>La sessione WebSocket della mappatura file non è connessa</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Invio del messaggio WebSocket della mappatura file non riuscito</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Una RPC di mappatura file è già in corso</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>L&apos;ID della risposta RPC di mappatura file non corrisponde alla richiesta</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Risposta RPC di mappatura file inattesa: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>La RPC di mappatura file ha restituito un errore</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Flag del frame WebSocket non supportati</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Ricevuto dall&apos;host un frame WebSocket mascherato</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Opcode WebSocket imprevisto %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Lunghezza del frame WebSocket non valida</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Frame WebSocket troppo grande</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Frame di controllo WebSocket non valido</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket chiuso dall&apos;host</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Messaggio WebSocket troppo grande</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Frame di testo WebSocket imprevisto</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Frame di continuazione WebSocket imprevisto</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Il testo WebSocket non era UTF-8 valido</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Timeout in attesa di un frame WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Impossibile inviare il pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>La risposta WebSocket non era JSON valido: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Risposta inattesa al test di mappatura file: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Nessuna cartella dell&apos;host è condivisa. Sul PC host, fai clic con il pulsante destro su una cartella e condividila con Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>La condivisione file dell&apos;host è attiva, ma non ancora pronta.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>La condivisione file dell&apos;host è in attesa di un token di sessione. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non condiviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Impossibile verificare la condivisione file dell&apos;host: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>I file dell&apos;host sono pronti. Le cartelle condivise sono di sola lettura in questa sessione.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Impossibile aprire i file dell&apos;host.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Impossibile connettersi ai file dell&apos;host: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Impossibile elencare la radice dei file dell&apos;host: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Impossibile preparare i file dell&apos;host.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>I file dell&apos;host sono pronti.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Questo host non offre la condivisione dei file.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Tastiera su schermo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Profilo di luminosità HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Controlla i metadati di visualizzazione usati dallo schermo virtuale di Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR attivo</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Attiva HDR per usarlo</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Usa i valori predefiniti dell&apos;host</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Rileva automaticamente lo schermo del client</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Imposta la luminosità manualmente</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Non viene inviato alcun valore di luminosità. Tolvane Duduveri userà i valori predefiniti configurati.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Lo schermo HDR viene rilevato all&apos;avvio dello streaming. Il rilevamento automatico è attualmente disponibile su Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Usa valori calibrati quando il rilevamento dello schermo non è disponibile o fornisce metadati imprecisi.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Luminosità di picco</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nit</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Luminosità minima</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Luminosità a schermo pieno</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Intervallo di luminanza HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Scala PQ percettiva · trascina gli indicatori per regolare. Le posizioni indicano i livelli del segnale HDR, non la luminosità effettiva dello schermo.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Bianco SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Limite PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Schermo pieno</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Inserisci i valori in questo ordine: minima ≤ schermo pieno ≤ luminosità di picco.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR non supportato</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Mostra tutte le app</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Stato del PC: %1</translation>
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
        <translation>Seleziona IP di connessione</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Riattiva PC</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testa la rete</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Rinomina PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Elimina PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Mostra dettagli</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Solo i file immagine locali possono essere usati come sfondo</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Il file immagine selezionato non è disponibile</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Formato immagine non supportato</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Impossibile decodificare l&apos;immagine selezionata</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL dell&apos;immagine di sfondo non valido</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>L&apos;immagine di sfondo supera i 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Il server degli sfondi ha restituito una risposta vuota</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Impossibile caricare l&apos;immagine di sfondo. Prova un&apos;altra immagine.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Impossibile decodificare l&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>L&apos;immagine di sfondo non è più disponibile. Aggiornala e riprova.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Impossibile creare la cartella di esportazione degli sfondi</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Impossibile scrivere il file</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatico (consigliato)</translation>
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
        <translation>Codec video</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configurazione audio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Audio surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Audio surround 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Audio surround 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Disattiva l&apos;audio degli altoparlanti del PC host durante lo streaming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Devi riavviare i giochi in corso perché questa impostazione abbia effetto</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Disattiva l&apos;audio dello streaming quando Corvantis non è la finestra attiva</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Disattiva l&apos;audio di Corvantis quando esci dallo streaming con Alt+Tab o fai clic su un&apos;altra finestra.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Attiva lo streaming del microfono (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Modalità di combinazione schermi</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Controllo dello schermo Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Impostazioni host</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Ottimizza le impostazioni di gioco per lo streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Chiudi l&apos;app sul PC host al termine dello streaming</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>L&apos;app o il gioco in streaming verrà chiuso al termine dello streaming. Perderai i progressi non salvati!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Scegli un&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>File immagine (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Impostazioni software</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Modalità finestra</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Scegli come si apre Corvantis all&apos;avvio dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Ingrandita</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Ricorda posizione e dimensioni della finestra</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Ripristina la posizione e le dimensioni precedenti della finestra al successivo avvio di Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Scegli lo sfondo mostrato nell&apos;elenco dei computer e nelle pagine delle applicazioni condivise.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Origine dello sfondo</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Scegli fotografia, anime, un&apos;API personalizzata, un&apos;immagine locale o nessuno sfondo.</translation>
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
        <translation>API personalizzata</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Immagine locale</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Opacità del velo sullo sfondo</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Regola l&apos;opacità del velo scuro sulle immagini di sfondo. 0% lascia l&apos;immagine invariata; 100% la rende completamente scura.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API immagini di sfondo</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Inserisci un&apos;API di immagini o l&apos;URL diretto di un&apos;immagine. Lasciandolo vuoto si ripristina Fotografia.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Immagine di sfondo locale</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Scegli un&apos;immagine JPG, PNG, WebP o BMP. Puoi anche trascinare un&apos;immagine sull&apos;elenco dei computer per sostituire lo sfondo.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Ripristina lo sfondo predefinito</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Cancella l&apos;API personalizzata e l&apos;immagine locale, poi torna a Fotografia.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Notifiche e integrazioni</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Mostra avvisi sulla qualità della connessione</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Mostra avvisi di configurazione</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integrazione Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Mostra nel tuo stato Discord il nome del gioco in streaming.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Mantieni lo schermo acceso durante lo streaming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Impedisce l&apos;avvio dello screensaver e la sospensione dello schermo durante lo streaming.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Cerca nuove versioni di Corvantis all&apos;avvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Ottimizza il mouse per il desktop remoto anziché per i giochi</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Consente un controllo fluido del mouse senza catturare il cursore del client. Ideale per il desktop remoto, ma non funziona nella maggior parte dei giochi.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Puoi attivarlo o disattivarlo durante lo streaming con Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTA: a causa di un bug di GeForce Experience, questa opzione potrebbe non funzionare correttamente se il PC host ha più monitor.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Mostra il cursore locale</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Rende visibile il cursore del mouse del client nello streaming.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Puoi attivarlo o disattivarlo durante lo streaming con Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Inverti i pulsanti sinistro e destro del mouse</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Inverti i tasti Alt e Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inverti la direzione di scorrimento del mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Cattura le scorciatoie da tastiera di sistema</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Consente di catturare le scorciatoie da tastiera di sistema come Alt+Tab, che normalmente verrebbero gestite dal sistema operativo del client durante lo streaming.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>NOTA: alcune scorciatoie da tastiera come Ctrl+Alt+Del su Windows non possono essere intercettate da nessuna applicazione, Corvantis compreso.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Modalità di cattura</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Scegli quando catturare le scorciatoie da tastiera di sistema.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>a schermo intero</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Input touch</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Usa il touchscreen come trackpad virtuale</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Se selezionato, il touchscreen funziona come un trackpad. Se deselezionato, il touchscreen controlla direttamente il puntatore del mouse.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Usa l&apos;input del touchpad di precisione se disponibile</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Invia i contatti multi-touch nativi del trackpad agli host Duduveri compatibili. I dispositivi e gli host non supportati ripiegano sull&apos;input del puntatore. Le modifiche si applicano al prossimo streaming.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Aptica DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Invia il PCM originale ai canali 3 e 4 di un DualSense collegato via USB. L&apos;endpoint audio viene verificato prima della connessione. Le modifiche si applicano al prossimo streaming.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Riceve un segnale aptico analizzato e compatto e lo riproduce tramite i motori di vibrazione del controller collegato. Le modifiche si applicano al prossimo streaming.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense fisico (aptica HD nativa)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense simulato (vibrazione analizzata)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Impostazioni controller</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Inverti i pulsanti A/B e X/Y del controller</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Passa i controller a una disposizione dei pulsanti in stile Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Zona morta del joystick</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignora le inclinazioni dello stick inferiori a questa percentuale, ad es. per compensare uno stick con drift. 0% invia l&apos;input dello stick senza modifiche.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forza il controller n. 1 sempre connesso</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Mantiene sempre un controller connesso all&apos;host, anche se nessun controller è effettivamente collegato a questo PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Attiva questa opzione solo per lo streaming di giochi che non supportano controller collegati dopo l&apos;avvio.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Attiva il controllo del mouse con il controller tenendo premuto il pulsante &quot;%1&quot;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Se disattivato, tenere premuto %1 apre invece il menu overlay dello streaming.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Elabora l&apos;input dei controller quando Corvantis è in background</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Consente a Corvantis di catturare l&apos;input dei controller anche quando non è la finestra attiva</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Combinazione per uscire (controller)</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Predefinita)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Scegli la combinazione di pulsanti che chiude lo streaming. Usa un&apos;alternativa se quella predefinita non funziona sul tuo dispositivo.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Pipeline video</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Decoder video</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forza la decodifica software</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forza la decodifica hardware</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Attiva YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Ottimo per lo streaming del desktop e di giochi ricchi di testo, ma sconsigliato per i giochi frenetici.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Trova automaticamente i PC nella rete locale (consigliato)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Rileva automaticamente le connessioni bloccate (consigliato)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Mostra le statistiche delle prestazioni durante lo streaming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Mostra in tempo reale le prestazioni dello streaming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Puoi attivarle o disattivarle in qualsiasi momento durante lo streaming con %1 o %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>L&apos;overlay delle prestazioni non è supportato su Steam Link o Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Posizione del menu overlay</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Con un controller collegato, tenere premuto %1 apre il menu anche quando questa opzione non è su Disattivato (richiede che il mouse con controller sia disattivato).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bordo superiore</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bordo destro</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bordo sinistro</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Pulsante mobile (predefinito)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Dispositivo di acquisizione audio mancante. Reinstallare GeForce Experience dovrebbe risolvere l&apos;errore.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Niente tastiera? Premi %1 per aprire la tastiera su schermo.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Menu overlay</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Azioni rapide</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Posizione del menu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>File dell&apos;host</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Dispositivi USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Attiva dispositivo</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Mouse con controller</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Esci da Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Statistiche prestazioni</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Modalità mouse</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Mostra/nascondi cursore</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Rilascia il mouse</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Incolla appunti</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Blocca il puntatore nell&apos;area</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bordo superiore</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bordo destro</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bordo sinistro</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Pulsante mobile</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Connessione — seleziona per annullare</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Connesso — seleziona per rilasciare</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Seleziona per attivare</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Impossibile salvare l&apos;identità del client in %1; associazione annullata</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Impossibile salvare l&apos;elenco degli host in %1: il file non è scrivibile; associazione annullata</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Associato a %1, ma non è stato possibile salvare l&apos;elenco degli host in %2; il client non conoscerà l&apos;associazione</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Impossibile connettersi al PC specificato.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connessione Internet di questo PC blocca Corvantis. Lo streaming via Internet potrebbe non funzionare su questa rete.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Fai clic sul pulsante Aiuto per le possibili soluzioni.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Impossibile aprire l&apos;elenco delle app di %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Nessun indirizzo IP di connessione disponibile per %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Scegli l&apos;indirizzo IP per connetterti a %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>La versione di GeForce Experience su %1 non è supportata da questa build di Corvantis. Devi aggiornare Corvantis per lo streaming da %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Nessun computer</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Il rilevamento automatico dei PC è disattivato. Aggiungi il tuo PC manualmente.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Ricerca di host compatibili nella rete locale...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Il rilevamento automatico dei PC non è disponibile qui. Aggiungi il tuo PC tramite indirizzo con il pulsante Aggiungi PC (+) in alto a destra.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Inserisci %1 sul PC host. Questa finestra si chiuderà al termine dell&apos;associazione.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Se sul PC host è in esecuzione Duduveri, apri l&apos;interfaccia web di Duduveri per inserire il PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Vuoi davvero rimuovere &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Impossibile eseguire il test di rete perché nessuno dei server di test della connessione di Corvantis era raggiungibile da questo PC. Controlla la connessione Internet o riprova più tardi.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Questa rete non sembra bloccare Corvantis. Se hai ancora problemi di connessione, controlla le impostazioni del firewall del PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Se vuoi eseguire lo streaming via Internet, installa Corvantis Internet Hosting Tool sul PC da gioco ed esegui l&apos;Internet Streaming Tester incluso per verificarne la connessione Internet.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connessione di rete attuale del PC sembra bloccare Corvantis. Lo streaming via Internet potrebbe non funzionare su questa rete.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Le seguenti porte di rete sono bloccate:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis sta testando la connessione di rete per determinare se alcune porte necessarie sono bloccate.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Potrebbe richiedere alcuni secondi…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Inserisci il nuovo nome di questo PC:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Impossibile cambiare l&apos;IP di connessione di %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografia è stata ripristinata.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Impossibile caricare lo sfondo locale. Fotografia è stata ripristinata.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Rilascia una sola immagine locale alla volta.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Rilascia per impostare lo sfondo</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Salva sfondo</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Aggiorna sfondo</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Attendi almeno 10 secondi tra un aggiornamento e l&apos;altro.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Scegli dove salvare</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>File immagine (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Immagini Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Immagine salvata in: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Risultato del salvataggio</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Impossibile aggiungere %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>la sua risposta non è stata riconosciuta come quella di un host</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>non ha inviato alcun ID univoco, quindi non può essere distinto dagli altri host</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Il PIN del PC non corrisponde. Riprova.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Non puoi associare mentre una sessione precedente è ancora in corso sul PC host. Chiudi i giochi in esecuzione o riavvia il PC host, poi riprova l&apos;associazione.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Associazione non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Un altro tentativo di associazione è già in corso.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience ha restituito un errore: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Il gioco in esecuzione non è stato avviato da questo PC. Devi chiuderlo manualmente sul PC host o usare il dispositivo che lo ha avviato.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Nessun browser esterno disponibile.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Verifica dell&apos;ambiente…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Il modulo kernel USB/IP non è caricato. Corvantis lo carica automaticamente quando condividi un dispositivo.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Il driver USB non è in esecuzione. Avvia VBoxUSBMon come amministratore o riavvia Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Impossibile verificare il servizio di condivisione USB incluso. Reinstalla Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Impossibile verificare l&apos;ambiente di condivisione USB. Controlla l&apos;installazione di usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Impossibile verificare il servizio e il driver USB. Controlla l&apos;installazione di usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Pronto</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Servizio in esecuzione</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Installato (v%1). Il demone usbipd non è in esecuzione; Corvantis lo avvia quando condividi un dispositivo.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Installato (v%1). Il servizio usbipd non è in esecuzione.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Il servizio di condivisione USB incluso è mancante. Reinstalla Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Non installato. Lo strumento usbip è necessario per condividere i dispositivi USB. Installa il pacchetto USB/IP della tua distribuzione (usbip-utils o linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Non installato. usbipd-win è necessario per condividere i dispositivi USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Inoltro dispositivi USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Condividi controller locali e altre periferiche con l&apos;host di streaming. L&apos;inoltro viene confermato per ogni dispositivo durante uno streaming e può essere interrotto in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Attiva l&apos;inoltro dei dispositivi USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Se disattivato, lo streaming non rileva né avvia alcun servizio di inoltro USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Servizio di condivisione USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installa / Ripara</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Dispositivi condivisi</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Scegli quali dispositivi possono essere inoltrati all&apos;host di streaming. La condivisione sottrae il dispositivo a questo computer.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Gestisci dispositivi…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Disponibilità dei dispositivi</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>I dispositivi gestiti da macOS stesso (tastiere, mouse, archiviazione e fotocamere) vengono mostrati come &quot;In uso da macOS&quot; e non possono essere condivisi senza accesso da amministratore.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Mentre un dispositivo è condiviso, viene preso in carico dal driver USB/IP e smette di funzionare su questo computer finché non lo rilasci. La prima condivisione chiede la conferma dell&apos;amministratore; l&apos;autorizzazione viene ricordata per alcuni minuti.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Input vocale</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>L&apos;audio del microfono non passa attraverso l&apos;inoltro USB. Per la voce usa la funzione microfono dello streaming.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>L&apos;inoltro USB richiede Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Impossibile recuperare un&apos;immagine di sfondo. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Timeout del download dello sfondo</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Catena di reindirizzamento Pipw non valida</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Immagine Pipw non valida o troppo grande</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>L&apos;immagine Pipw supera il limite di 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Reindirizzamento Pipw non valido</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>L&apos;API Pipw non ha restituito un reindirizzamento a un&apos;immagine</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>L&apos;immagine Pipw non è disponibile</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Questa immagine di sfondo non è disponibile. Prova un&apos;altra immagine.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>L&apos;aggiornamento dall&apos;app non è supportato per questa installazione.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Un aggiornamento è già in corso.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>L&apos;URL di aggiornamento non è valido.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Pacchetto di aggiornamento non trovato per questa versione.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Il pacchetto di aggiornamento contiene informazioni di integrità non valide.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>La cartella attuale di Corvantis non è scrivibile. Sposta Corvantis in una posizione scrivibile, avvialo con autorizzazioni sufficienti, oppure scarica e installa l&apos;aggiornamento manualmente.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Impossibile creare una cartella temporanea per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Impossibile creare il pacchetto di aggiornamento sul disco.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Spazio su disco insufficiente per l&apos;aggiornamento. Servono circa %1 MB liberi.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Impossibile determinare lo spazio libero su disco per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Errore durante la scrittura del pacchetto di aggiornamento sul disco.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Download dell&apos;aggiornamento... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Download dell&apos;aggiornamento... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Download dell&apos;aggiornamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Verifica dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Impossibile preparare il programma di installazione dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Impossibile avviare il programma di aggiornamento.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Installazione dell&apos;aggiornamento e riavvio di Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Impossibile verificare il pacchetto di aggiornamento scaricato.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Il pacchetto di aggiornamento scaricato non ha superato il controllo di integrità.</translation>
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
        <translation>Chiusura di %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Segui l&apos;host</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Usa l&apos;impostazione dell&apos;host Duduveri senza sovrascriverla.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Modalità nessuna operazione</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Invia la modalità nessuna operazione e mantiene la disposizione attuale degli schermi.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Modalità attivazione</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Attiva lo schermo selezionato per lo streaming.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Modalità streaming principale</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Attiva lo schermo selezionato e lo imposta come principale.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Modalità streaming secondario</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Mantiene lo schermo principale attuale e usa lo schermo selezionato come secondario.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Modalità streaming su schermo esclusivo</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Usa solo lo schermo selezionato e disattiva gli altri schermi.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Seleziona IP di connessione</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Attenzione: questo indirizzo non è ancora stato verificato tramite polling.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Auto&quot; usa la selezione predefinita dell&apos;indirizzo con fallback automatico. Selezionando un IP specifico, la connessione viene vincolata a quell&apos;indirizzo.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>L&apos;host ha smesso di rispondere (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Verifica che sia acceso e connesso alla rete, quindi avvia di nuovo lo streaming.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Connessione al PC lenta
Riduci il bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Connessione al PC scarsa</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>La versione di GeForce Experience su %1 non è supportata da questa build di Corvantis. Devi aggiornare Corvantis per lo streaming da %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>La modalità mouse per desktop remoto selezionata può causare problemi nei giochi.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>La decodifica software forzata nelle impostazioni può causare prestazioni di streaming scarse.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato AV1 senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Il software o la GPU dell&apos;host non supporta la codifica AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato HEVC senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Il PC host non supporta la codifica HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato H.264 senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Il PC host e il PC client non supportano gli stessi codec video. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>La GPU del client non supporta la decodifica H.264. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>L&apos;HDR non è supportato con il codec H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Il PC host non supporta lo streaming HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato l&apos;HDR senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>La GPU di questo PC non supporta la decodifica AV1 Main10 per lo streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>La GPU di questo PC non supporta la decodifica HEVC Main10 per lo streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>La GPU di questo PC non supporta la decodifica HEVC o AV1 a 10 bit per lo streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Il PC host e il PC client non supportano gli stessi codec video HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Il PC host non supporta lo streaming YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Il PC host non supporta lo streaming YUV 4:4:4 con il codec video selezionato.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato YUV 4:4:4 senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>La GPU di questo PC non supporta la decodifica YUV 4:4:4 con il codec video selezionato.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Per lo streaming in 4K è richiesto GeForce Experience 3.0 o superiore.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>L&apos;impostazione audio surround selezionata non è supportata dal dispositivo audio attuale.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Impossibile aprire il dispositivo audio. L&apos;audio non sarà disponibile durante questa sessione.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Un controller collegato non ha una mappatura e non sarà utilizzabile. Consulta la guida di Corvantis per risolvere il problema.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>La GPU del PC host non supporta lo streaming con risoluzioni video superiori a 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Le risoluzioni video superiori a 4K non sono supportate dal codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Il codec selezionato e l&apos;impostazione di decodifica hardware forzata non sono compatibili. La GPU di questo PC non supporta la decodifica del codec scelto.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Impossibile forzare la decodifica hardware: la GPU di questo PC non la supporta.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>È selezionata l&apos;aptica del DualSense fisico, ma non è ancora stato trovato alcun endpoint audio a quattro canali di un DualSense USB attivo. Corvantis continuerà a controllare durante questo streaming.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>L&apos;host ha restituito un errore: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Verifica della condivisione file dell&apos;host...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>La condivisione file dell&apos;host non è disponibile.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Preparazione dei file dell&apos;host...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>La condivisione file dell&apos;host non è disponibile. Nuovo tentativo...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Nuovo tentativo...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Impossibile aprire i file dell&apos;host.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>I file dell&apos;host sono pronti.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>I file dell&apos;host sono pronti, ma la cartella non si è aperta. Controlla %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Impossibile inizializzare il decoder video. Controlla le impostazioni di streaming e riprova.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Connessione interrotta. Riconnessione... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Riconnesso</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Il PC host ha segnalato un errore irreversibile di codifica video.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Prova a disattivare la modalità HDR, a cambiare la risoluzione dello streaming o la risoluzione dello schermo del PC host.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Si è verificato un problema sul PC host all&apos;avvio dello streaming.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Assicurati che sul PC host non sia aperto alcun contenuto protetto da DRM. Puoi anche provare a riavviare il PC host.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>La connessione di rete non offre buone prestazioni. Riduci il bitrate video nelle impostazioni o prova una connessione più veloce.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Nessun video ricevuto dall&apos;host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controlla il firewall e le regole di port forwarding per le porte: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Connessione terminata</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Nessun dispositivo condiviso</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Disponibili: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Un altro dispositivo USB è già inoltrato.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Questo dispositivo USB non può essere inoltrato.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>L&apos;inoltro USB non è disponibile per questo host.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Verifica del supporto dell&apos;inoltro USB sull&apos;host</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Aggiorna Duduveri per usare la configurazione automatica dell&apos;inoltro USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Attiva l&apos;inoltro USB nelle impostazioni di Duduveri e riavvia l&apos;host.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>L&apos;inoltro USB dell&apos;host non è disponibile. Controllane driver e impostazioni.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Impossibile verificare l&apos;inoltro USB dell&apos;host. Riprova.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Tunnel USB connesso. Verifica la disponibilità del dispositivo sull&apos;host.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 non è più in esecuzione sull&apos;host.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Avviala di nuovo dall&apos;elenco delle app dell&apos;host per continuare lo streaming.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Aggiornamento dei file dell&apos;host...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Disattivato per questo stream</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Il microfono è disattivato per questo stream. Attiva «Attiva lo streaming del microfono» nelle impostazioni, poi avvia di nuovo lo stream.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Impossibile avviare il microfono.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Problema con il file delle impostazioni %1: %2. Non è stato possibile conservarne una copia prima di sovrascriverlo.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Problema con il file delle impostazioni %1: %2. Una copia del suo stato precedente è conservata come %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>contiene un certificato o una chiave del client illeggibili</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>è troncato a metà dell&apos;elenco degli host</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>non è stato possibile leggerlo per intero</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>conteneva l&apos;host &quot;%1&quot; senza uuid, che quindi non può corrispondere a nessun host; è stato escluso, associa di nuovo quell&apos;host</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>conteneva un secondo host con uuid %1; è stato escluso</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>conteneva un certificato illeggibile dell&apos;host &quot;%1&quot;; associa di nuovo quell&apos;host</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>non è stato possibile analizzarlo</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>conteneva un backup danneggiato dell&apos;elenco degli host che aveva perso il certificato dell&apos;host &quot;%1&quot;; è stato mantenuto dall&apos;elenco</translation>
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
        <translation>Impostazioni schermo</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Impostazioni host</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Impostazioni input</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Impostazioni controller</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Impostazioni periferiche</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Compatibilità e diagnostica</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Ecosistema Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Ripresa di %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Avvio di %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Avvio di %1 non riuscito: errore %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controlla il firewall e le regole di port forwarding per le porte: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connessione Internet di questo PC blocca Corvantis. Lo streaming via Internet potrebbe non funzionare su questa rete.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Premi %1 per disconnettere la sessione</translation>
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
        <translation>L&apos;inoltro USB richiede Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>La configurazione del tunnel USB è incompleta.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Il tunnel USB è già attivo.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Associa questo host prima di inoltrare dispositivi USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Il certificato dell&apos;host è stato rifiutato: certificato imprevisto</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Il certificato dell&apos;host è stato rifiutato: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>L&apos;host ha inviato una risposta del tunnel USB non valida.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>L&apos;host non è riuscito ad avviare l&apos;inoltro USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>L&apos;host non è riuscito ad avviare l&apos;inoltro USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Il tunnel USB si è chiuso prima che la connessione fosse pronta.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Connessione al servizio USB locale non riuscita: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>La connessione all&apos;host è stata persa: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Timeout della connessione del tunnel USB.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win non è installato.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>&quot;usbipd state&quot; non riuscito (codice di uscita %1). Richiede usbipd-win 2.2.0 o successivo.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Impossibile analizzare l&apos;output di &quot;usbipd state&quot;.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Impossibile avviare usbipd. Richiede usbipd-win 2.2.0 o successivo.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Condivisione richiesta. Aggiornamento dell&apos;elenco dei dispositivi…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Interruzione della condivisione richiesta. Aggiornamento dell&apos;elenco dei dispositivi…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>L&apos;elevazione dei privilegi è stata annullata o non è riuscita.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Condividi dispositivi USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Dispositivo cambiato — rilascialo e condividilo di nuovo</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>In uso da macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Condiviso</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non condiviso</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Durante uno streaming, apri Dispositivi USB nell&apos;overlay e seleziona questo dispositivo per attivare l&apos;inoltro.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Se la condivisione riesce, apri Dispositivi USB nell&apos;overlay e seleziona questo dispositivo per attivare l&apos;inoltro.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Un dispositivo condiviso viene preso in carico dal servizio di inoltro e non è più disponibile su questo computer.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Per recuperare un dispositivo durante uno streaming, rilascialo dal menu Dispositivi USB dell&apos;overlay o termina lo streaming. La condivisione viene ricordata da Corvantis e non richiede la conferma dell&apos;amministratore.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Interrompi la condivisione per recuperarlo localmente. La condivisione prende il controllo del dispositivo e chiede la conferma dell&apos;amministratore; l&apos;autorizzazione viene ricordata per alcuni minuti.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Interrompi la condivisione per recuperarlo. La condivisione richiede la conferma dell&apos;amministratore, una volta per dispositivo.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Nessun dispositivo USB trovato.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Il servizio usbipd non è in esecuzione. Avvia il servizio e riprova.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Il driver di inoltro USB non è in esecuzione. Avvia VBoxUSBMon come amministratore o riavvia Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Impossibile verificare il servizio e il driver USB locali. Controlla l&apos;installazione di usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Unisciti al gruppo di chat della community</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Aggiungi PC manualmente</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Aggiornamento disponibile per Corvantis: versione %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparazione dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP di connessione</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Impostazioni schermo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Questa versione di Corvantis non è ottimizzata per il tuo PC. Scarica la versione &quot;%1&quot; di Corvantis per ottenere le migliori prestazioni di streaming.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis non ha rilevato alcun decoder video con accelerazione hardware funzionante. Con questa configurazione le prestazioni di streaming potrebbero essere molto ridotte.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Fai clic sul pulsante Aiuto per maggiori informazioni su come risolvere il problema.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>L&apos;accelerazione hardware non funziona su XWayland. Continuare su XWayland può causare prestazioni di streaming scarse. Prova ad avviare con QT_QPA_PLATFORM=wayland o passa a X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Fai clic sul pulsante Aiuto per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis ha rilevato controller senza mappatura:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Fai clic sul pulsante Aiuto per sapere come mappare i tuoi controller.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Inserisci l&apos;indirizzo IP del PC host:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Non hai un PC host?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 noleggia host cloud pronti per lo streaming.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
</TS>
