<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Ser etter oppdateringer...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Kunne ikke se etter oppdateringer.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Oppdatering tilgjengelig: versjon %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Du bruker den nyeste versjonen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfens fellesskap for åpen kildekode</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen har samlet et stort brukerfellesskap og ført en grundig dialog med mange av brukerne. Ledet av denne brede tilbakemeldingen fra virkeligheten har fellesskapet bygd opp en systematisk forståelse av nettverk og strømming, og en komplett løsning for video, lyd, berøring, spillkontrollere, nettverk og bruk på flere enheter som stadig forbedres. Økosystemet omfatter stasjonære PC-er, håndholdte Android- og Windows-enheter, TV-er og TV-bokser, projektorer, VR-enheter og mer, og sikter mot en mer elegant og kompromissløs strømmeopplevelse for spill, medier, skaping og fjernsamarbeid.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sjekker...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sjekk nå</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Nettsted</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanal</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Chattegruppe</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Rapporter problem</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Juridisk merknad</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lisensavtale</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Merknader om tredjepart</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Dette produktet bruker usbipkit (%1), lisensiert under LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Prosjekt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri er den sentrale strømmeserveren i Harrowfen-økosystemet og installeres på den styrte enheten. Den kobler Harrowfen-klienter til et bredt utvalg av enheter og gir kraftigere strømming for spill, skaping, medier, fjernstyring og mer.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Besøk nå</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Bilde og strømming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Egenutviklet opptaksteknologi</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Forbedret WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Forbedret AMD-koding</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Oppdelt koding</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Modus for lav forsinkelse</translation>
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
        <translation>Inndata og interaksjon</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Innebygd berøring</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Innebygd penn</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Presisjonsstyreflate</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuell mus</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense-kontroller</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-haptikk</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermeny</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Lyd og samarbeid</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Oppslukende lyd</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Lydhaptikk</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Fjernmikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synkronisering av utklippstavle</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Mappedeling</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienter</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Klientprogrammene fungerer som styreenhet for strømmeserveren.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Anbefalte lenker</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>En Android-klient forbedret av fellesskapet, med en alternativ tilnærming til mobil inndata, støtte for spillkontrollere og grensesnittfunksjoner.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Den første Corvantis-klienten laget for HarmonyOS NEXT – en pioner for Corvantis på HarmonyOS og kompatibel med Harrowfen-økosystemet.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Et virtuelt nettverksverktøy som kobler Corvantis-klienter til Duduveri-servere over det offentlige internett når de ikke er på samme LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Ingen ekstern nettleser er tilgjengelig.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Lokalt nettverk</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Eksternt nettverk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-nettverk</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Annet nettverk</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automatisk (standard)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatisk valg med reserve</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Direktestart</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skjult</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Gjenoppta spill</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Start spill</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avslutt spill</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direktestart</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Start denne appen med én gang når verten velges, uten å gå via app-rutenettet.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Skjul spill</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Skjul dette spillet fra app-rutenettet. For å se skjulte spill høyreklikker du på verten og velger %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Gjenoppta spill</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avslutt spill</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Ingen apper</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Denne datamaskinen ser ikke ut til å ha noen programmer, eller noen programmer er skjult</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Velg IP-adressen for å koble til denne PC-en:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Er du sikker på at du vil avslutte %1? All ulagret fremgang går tapt.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Skjerminnstillinger</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Velg skjerm:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-skjerm</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Skjermkombinasjonsmodus:</translation>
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
        <translation>Ingen bakgrunn</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Velg en bakgrunnsstil</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Velg stilen på de tilfeldige bakgrunnene som vises i datamaskinlisten. Du kan endre dette når som helst under Programinnstillinger.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Bestem senere</translation>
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
        <translation>For høye verdier for PC-en eller nettverkstilkoblingen din kan gi forsinkelse, hakking eller feil.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Oppløsning og FPS</translation>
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
        <translation>Opprinnelig</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Opprinnelig (uten hakk)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Egendefinerte oppløsninger støttes ikke offisielt av GeForce Experience, så den vil ikke stille inn skjermoppløsningen på verten. Du må stille den inn manuelt i spillet.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Oppløsninger som ikke støttes av klienten eller vertsmaskinen, kan gi strømmefeil.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Angi en egendefinert oppløsning:</translation>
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
        <translation>Egendefinert (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Angi en egendefinert bildefrekvens:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Nettverk og stabilitet</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Disse innstillingene gjelder fra neste strøm. Justering av bithastighet og beskyttelse mot pakketap kan brukes uavhengig av hverandre.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Juster bithastigheten automatisk (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Lar en kompatibel Duduveri-vert senke videoens bithastighet når nettverket er overbelastet, opp til grensen nedenfor.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Grense for videobithastighet</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videobithastighet</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Den høyeste videobithastigheten ABR kan velge. FEC bruker ekstra båndbredde.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Senk bithastigheten på tregere tilkoblinger. Øk bithastigheten for bedre bildekvalitet.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Anbefalt bithastighet følger oppløsning og bildefrekvens. Hvis du angir en verdi, låses den.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Den valgte verdien beholdes når oppløsningen eller bildefrekvensen endres.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Bruk anbefalt bithastighet (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Beskyttelse mot pakketap (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Bruk vertens FEC-innstillinger. Krever en kompatibel vert; ellers brukes vertens standardoppførsel.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Be en kompatibel vert velge redundans ut fra tilbakemeldinger fra nettverket. Ellers brukes vertens standardoppførsel.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Den faste prosentandelen går foran vertens FEC-innstillinger. 0 % slår av FEC; høyere verdier bruker mer båndbredde i forhold til videodataene. Krever en kompatibel vert.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Vertens standard</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Fast FEC-prosent</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Forbedringer</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI-forbedring av video (støttes ikke av GPU-en)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI-forbedring av video (eksperimentell)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI-forbedring av video</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Forbedre videokvaliteten med GPU-ens AI-forbedringsfunksjoner.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Funksjonen skalerer opp, reduserer komprimeringsartefakter og gjør strømmet innhold skarpere.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Merk:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Hvis tilgjengelig, sørg for at passende innstillinger (f.eks. RTX Video enhancement) er slått på i GPU-driverens konfigurasjon.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-gjengivelse har ulike problemer avhengig av GPU. Vi jobber med saken, men anbefaler foreløpig å bruke ikke-HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Vær oppmerksom på at bruk av denne funksjonen på bærbare PC-er som går på batteri, kan tappe batteriet betydelig.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Skalering av strømmeoppløsning</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Gjengir strømmen under den valgte oppløsningen og skalerer den opp på klienten.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Eksterne overstyringer</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Brukes i stedet for verdiene ovenfor ved strømming over internett.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Ekstern oppløsning</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Ekstern bildefrekvens</translation>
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
        <translation>Identiteten til %1 er endret siden den ble paret: den er installert på nytt, eller en annen datamaskin svarer på adressen. Hvis du parer på nytt, stoler du på den nye identiteten.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Datamaskinen %1 er ikke paret. Åpne Corvantis og par før du henter spillisten.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kobler til PC-en...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parer... Skriv inn &apos;%1&apos; på %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Paringen er fullført</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 er allerede paret</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kunne ikke koble til %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Datamaskinen %1 er ikke paret. Åpne Corvantis og par før du strømmer.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kunne ikke koble til %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Kunne ikke avslutte appen. Årsak: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kobler til PC-en...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Avslutter appen...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Datamaskinen %1 er ikke paret. Åpne Corvantis og par før du strømmer.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kunne ikke koble til %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Kunne ikke avslutte appen. Årsak: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Fant ikke programmet %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kobler til PC-en...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Laster inn applisten...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Er du sikker på at du vil avslutte %1? All ulagret fremgang går tapt.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Merknad om åpen kildekode og kompatibilitet</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Vi vet at åpen kildekode ikke er lett. Hver funksjon, hver test, hvert svar og hver vedlikeholdsoppdatering koster ekte mennesker tid og krefter. Harrowfen følger GPLv3 slik at alle brukere kan få kildekoden, forstå programvaren, endre den fritt og gi disse frihetene videre.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Frihet og ansvar</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Behold de opprinnelige merknadene om opphavsrett og lisens.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Oppgi tydelig hva du har endret.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Når du distribuerer endrede eller binære versjoner, må du gjøre tilsvarende kildekode tilgjengelig slik GPLv3 krever.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Ikke legg til vilkår som begrenser andres bruk, studier, endringer eller videredistribusjon.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Vi støtter ikke brudd</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>For programvare som bevislig bryter GPL, og der distributørene nekter å rette bruddet, vil Harrowfen ikke tilby eget kompatibilitetsarbeid, anbefalinger, markedsføring eller pakking.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Dette handler ikke om å skape konflikt. Det beskytter bidragsyternes arbeid og hver brukers rett til å få, undersøke og endre kildekoden.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Hvis et prosjekts tillatelser, tilgjengelighet av kildekode eller lisensstatus ennå ikke kan bekreftes, vil fellesskapet være forsiktig og tar gjerne imot avklaringer fra utviklerne. Vi stempler ikke et prosjekt som krenkende uten bevis.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Fellesskapsavtale</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>I Harrowfens fellesskapsområder er det forbudt å bruke denne programvaren til ulovlig virksomhet, juks i spill, utvikling eller spredning av juksprogrammer eller oppførsel som krenker andres rettigheter, og slikt får ingen støtte fra fellesskapet.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respekter lisenser for åpen kildekode og opphavsretten til de opprinnelige forfatterne.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Ikke fremhev programvare med bekreftede, uløste lisensbrudd i fellesskapet.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Når du deler programvare, oppgi om mulig prosjektets kilde og lisensinformasjon.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Bruk, forbedre og bidra til virkelig frie alternativer med åpen kildekode.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Hvis lisensstatusen til et program er uklar, spør fellesskapet før du fremhever det.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Et siste ord</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Fri programvare opprettholder ikke seg selv. Den lever videre takket være hver utviklers utholdenhet og hver brukers valg om å respektere og beskytte den. Takk for at du hjelper til med å holde fellesskapet for åpen kildekode fritt, åpent og inkluderende, og for at du respekterer menneskene som bygger det.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Vedlikeholderne av Harrowfens fellesskap for åpen kildekode</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; er ikke en vertsadresse.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Paringen mislyktes. Prøv igjen.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Verten er ikke lenger kjent.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Paret</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Ikke paret</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Ikke oppgitt</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Navn: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiv adresse: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Paringsnavn: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokal adresse: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Ekstern adresse: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adresse: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Manuell adresse: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adresse: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Paringsstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID for kjørende spill: %1</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Visningsmodus</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Fullskjerm gir vanligvis best ytelse, men rammeløst vindu kan fungere bedre med funksjoner som macOS Spaces, Alt+Tab, skjermbildeverktøy, overlegg på skjermen osv.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Rammeløst vindu</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Anbefalt)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Strekk bildet</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignorerer sideforholdet til både klienten og vertsmaskinen, noe som kreves for å vise Half-SBS-3D-signaler (side ved side) på AR/XR-enheter som bare støtter Full-SBS (vanligvis 1920x1080 per øye, altså en samlet oppløsning på 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Uten V-Sync kan gjengivelsesforsinkelsen bli kortere enn ett bilde, men det kan gi synlig tearing</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Jevn bildetakt</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Jevn bildetakt reduserer mikrohakking ved å forsinke bilder som kommer for tidlig</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Slå på V-Sync for å bruke jevn bildetakt.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Slå på HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Strømmen får HDR-støtte, men noen spill kan kreve en HDR-skjerm på vertsmaskinen for å slå på HDR-modus.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-strømming støttes ikke på denne PC-en.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR-format</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) er standard HDR-format. HLG gir bedre kompatibilitet med SDR-skjermer når HDR ikke er aktivt på verten.</translation>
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
        <translation>Corvantis Rq for HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfens plattformuavhengige skrivebordsklient for Windows, Linux, macOS og Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfens Android-klient for telefoner, nettbrett, TV-er, bilstereoer og Meta Quest-enheter</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfens innebygde HarmonyOS NEXT-klient for telefoner, nettbrett og 2-i-1-enheter</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Berøringsrettet og kontrollervennlig Quillmere-klient for iPhone og iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfens innebygde macOS-klient med forbedret HDR, lyd, utklippstavle og inndata</translation>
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
        <translation>Android-nettbrett</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV-boks</translation>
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
        <translation>HarmonyOS-nettbrett</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-i-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Avansert HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Smart bithastighet</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Skrivebordssamarbeid</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense-haptikk</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Presis bildesynkronisering</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Lydhaptikk</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermeny</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Innebygd berøring</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Innebygd penn</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Fjernmikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Gyrosikting</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Berøringsrettet grensesnitt</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Kontrollervennlig</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Moduler i strømmen</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Bildeforbedring</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Oppslukende lyd</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synkronisering av utklippstavle</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Inndata med lav forsinkelse</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Besøk nå</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Støttede plattformer</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Utvalgte funksjoner</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Offisielle lenker</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Om Harrowfens fellesskap for åpen kildekode</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Bygd rundt</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>for å kombinere strømming med lav forsinkelse, presis synkronisering og helhetlig HDR-visning.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forener</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>i én inndatabane for spill, skaping og fjernstyring.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Samler</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>for å utvide strømming fra underholdning til skaping og samarbeid.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Vertsfilene er klare i Filutforsker.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Vertsfilene er ikke montert for denne økten.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Kunne ikke åpne vertsfilene i Filutforsker.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Filtilordningsfunksjonen er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Ugyldig VFS-element-ID for filtilordning: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Vertsfilene er klare.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Vertsfilene er klare. Noen store eller dypt nestede elementer ble hoppet over.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Vertsfilene er klare i Filutforsker. Noen store eller dypt nestede elementer ble hoppet over.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Vertsfilene er ikke tilgjengelige.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Kunne ikke oppdatere den lokale kopien av vertsfilene.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Kunne ikke opprette den lokale kopien av vertsfilene.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Vertsfilene kunne ikke kopieres.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Kunne ikke skrive den lokale filen: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis&apos; innebygde filleser for vertsfiler er ikke tilgjengelig ennå.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Vertsfilene kan ikke monteres uten en aktiv økt med verten.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Vertsfilene kan ikke monteres fordi det eksterne filtreet ikke er tilgjengelig.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Ingen monteringstjeneste for vertsfiler er tilgjengelig.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Klienten for filtilordningsprotokollen er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Fant ikke den delte mappen</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Fant ikke det eksterne elementet</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Kan ikke åpne en mappe for lesing</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Lesehåndtaket er ikke åpent</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Kan ikke lese en mappe</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Mappen med vertsfilene kunne ikke åpnes.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Funksjonssvaret var ikke gyldig JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Vertsadresse, HTTPS-port, sertifikat eller UUID mangler</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Tidsavbrudd ved henting av filtilordningsfunksjonen</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Svaret fra filtilordningsfunksjonen er for stort</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Vertssertifikatet for filtilordning samsvarer ikke</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Omdirigeringer av filtilordningsfunksjonen er ikke tillatt</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Funksjonsforespørselen mislyktes med HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>WebSocket-oppgraderingen for filtilordning ble avvist: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>WebSocket-accept-hodet for filtilordning er ugyldig</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>WebSocket-oppgraderingssvaret for filtilordning er for stort</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Tidsavbrudd i påvente av WebSocket-oppgradering for filtilordning</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Filtilordningsfunksjonen er ikke tilgjengelig: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Økt-URL-en for filtilordning er ugyldig</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Tidsavbrudd ved åpning av TLS-tilkoblingen for filtilordning</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Kunne ikke skrive WebSocket-oppgraderingsforespørselen for filtilordning</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>WebSocket-økten for filtilordning er ikke tilkoblet</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Kunne ikke skrive WebSocket-meldingen for filtilordning</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Et RPC-kall for filtilordning pågår allerede</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Svar-ID-en for filtilordnings-RPC samsvarer ikke med forespørselen</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Uventet RPC-svar for filtilordning: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC-kallet for filtilordning returnerte en feil</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>WebSocket-rammeflagg som ikke støttes</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Maskert WebSocket-ramme mottatt fra verten</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Uventet WebSocket-opkode %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Ugyldig lengde på WebSocket-ramme</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket-rammen er for stor</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Ugyldig WebSocket-kontrollramme</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket lukket av verten</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket-meldingen er for stor</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Uventet WebSocket-tekstramme</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Uventet WebSocket-fortsettelsesramme</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket-teksten var ikke gyldig UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Tidsavbrudd under venting på WebSocket-ramme</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Kunne ikke sende WebSocket-pong</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket-svaret var ikke gyldig JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Uventet svar fra filtilordningstesten: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Ingen vertsmapper er delt. Høyreklikk på en mappe på vertsmaskinen og del den med Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Fildeling fra verten er slått på, men er ikke klar ennå.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Fildeling fra verten venter på et økttoken. Prøv igjen om et øyeblikk.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Ikke delt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Kunne ikke sjekke fildeling fra verten: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv på nytt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Vertsfilene er klare. Delte mapper er skrivebeskyttet i denne økten.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Vertsfilene kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Kunne ikke koble til vertsfilene: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Kunne ikke vise roten av vertsfilene: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Vertsfilene kunne ikke klargjøres.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpen</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Vertsfilene er klare.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Utilgjengelig</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Denne verten tilbyr ikke fildeling.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Skjermtastatur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tilbaketast</translation>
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
        <translation>HDR-lysstyrkeprofil</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Styrer skjermmetadataene som brukes av den virtuelle skjermen til Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktivt</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Slå på HDR for å bruke</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Bruk vertens standardverdier</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Oppdag klientskjermen automatisk</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Angi lysstyrken manuelt</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Ingen lysstyrkeverdier sendes. Tolvane Duduveri bruker sine konfigurerte standardverdier.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR-skjermen oppdages når strømmingen starter. Automatisk oppdagelse er foreløpig tilgjengelig på Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Bruk kalibrerte verdier når skjermoppdagelse ikke er tilgjengelig eller rapporterer unøyaktige metadata.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Topplysstyrke</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minste lysstyrke</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Fullbildelysstyrke</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR-luminansområde</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Perseptuell PQ-skala · dra markørene for å justere. Posisjonene viser HDR-signalnivåer, ikke skjermens faktiske lysstyrke.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR-hvit</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ-grense</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Fullbilde</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Angi verdiene i denne rekkefølgen: minste ≤ fullbilde ≤ topplysstyrke.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR støttes ikke</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Vis alle apper</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>PC-status: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Velg tilkoblings-IP</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Vekk PC-en</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Test nettverket</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Gi PC-en nytt navn</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Slett PC-en</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Vis detaljer</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Bare lokale bildefiler kan brukes som bakgrunn</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Den valgte bildefilen er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Bildeformatet støttes ikke</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Kunne ikke dekode det valgte bildet</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Ugyldig URL for bakgrunnsbilde</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Bakgrunnsbildet er større enn 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Bakgrunnsserveren returnerte et tomt svar</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Kunne ikke laste inn bakgrunnsbildet. Prøv et annet bilde.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Kunne ikke dekode bakgrunnsbildet</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Bakgrunnsbildet er ikke lenger tilgjengelig. Oppdater det og prøv igjen.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Kunne ikke opprette eksportmappen for bakgrunner</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Kunne ikke skrive filen</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisk (anbefalt)</translation>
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
        <translation>Lydinnstillinger</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Lydkonfigurasjon</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 surroundlyd</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 surroundlyd</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 surroundlyd</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Demp høyttalerne på vertsmaskinen under strømming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Du må starte eventuelle pågående spill på nytt for at innstillingen skal tre i kraft</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Demp strømmelyden når Corvantis ikke er det aktive vinduet</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Demper lyden fra Corvantis når du går ut av strømmen med Alt+Tab eller klikker på et annet vindu.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Slå på mikrofonstrømming (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Skjermkombinasjonsmodus</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane skjermstyring</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Vertsinnstillinger</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimaliser spillinnstillinger for strømming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Avslutt appen på vertsmaskinen når strømmen avsluttes</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Dette lukker appen eller spillet du strømmer når du avslutter strømmen. All ulagret fremgang går tapt!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Velg et bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Bildefiler (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Programinnstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Vindusmodus</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Velg hvordan Corvantis åpnes når programmet starter.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maksimert</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Husk vindusposisjon og -størrelse</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Gjenopprett forrige vindusposisjon og -størrelse neste gang Corvantis starter.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Velg bakgrunnen som vises i datamaskinlisten og på delte programsider.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Bakgrunnskilde</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Velg fotografi, anime, et egendefinert API, et lokalt bilde eller ingen bakgrunn.</translation>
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
        <translation>Egendefinert API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Lokalt bilde</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Ingen bakgrunn</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Opasitet for bakgrunnsoverlegg</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Juster opasiteten til det mørke overlegget på bakgrunnsbilder. 0 % lar bildet være klart; 100 % gjør det helt mørkt.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API for bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Angi et bilde-API eller en direkte bilde-URL. Hvis feltet er tomt, gjenopprettes Fotografi.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Lokalt bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Velg et JPG-, PNG-, WebP- eller BMP-bilde. Du kan også dra et bilde til datamaskinlisten for å bytte bakgrunn.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Velg bilde</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Gjenopprett standardbakgrunn</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Fjern det egendefinerte API-et og det lokale bildet, og gå tilbake til Fotografi.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Gjenopprett standard</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Varsler og integrasjoner</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Vis advarsler om tilkoblingskvalitet</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Vis konfigurasjonsadvarsler</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integrasjon med Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Oppdaterer Discord-statusen din med navnet på spillet du strømmer.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Hold skjermen våken under strømming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Hindrer at skjermspareren starter eller at skjermen går i dvale under strømming.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Se etter oppdateringer automatisk</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Se etter nye versjoner av Corvantis når appen starter.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimaliser musen for eksternt skrivebord i stedet for spill</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Gir sømløs musstyring uten å fange musepekeren på klienten. Ideelt for eksternt skrivebord, men fungerer ikke i de fleste spill.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Du kan slå dette av og på under strømming med Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>MERK: På grunn av en feil i GeForce Experience fungerer kanskje ikke dette valget riktig hvis vertsmaskinen har flere skjermer.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Vis lokal peker</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Gjør musepekeren på klienten synlig i strømmen.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Du kan slå dette av og på under strømming med Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Bytt venstre og høyre museknapp</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Bytt Alt- og Win-tastene</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Omvendt rulleretning for musen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Fang systemets hurtigtaster</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Gjør at systemomfattende hurtigtaster som Alt+Tab, som vanligvis håndteres av klientens operativsystem, fanges under strømming.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>MERK: Enkelte hurtigtaster, som Ctrl+Alt+Del i Windows, kan ikke fanges opp av noe program, heller ikke Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Fangemodus</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Velg når systemets hurtigtaster skal fanges.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>i fullskjerm</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alltid</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Berøringsinndata</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Bruk berøringsskjermen som virtuell styreflate</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Når det er avkrysset, fungerer berøringsskjermen som en styreflate. Når det ikke er avkrysset, styrer berøringsskjermen musepekeren direkte.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Bruk presisjonsstyreflate når tilgjengelig</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Sender innebygde flerberøringskontakter fra styreflaten til kompatible Duduveri-verter. Enheter og verter uten støtte bruker pekerinndata i stedet. Endringer gjelder fra neste strøm.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense-haptikk</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Sender den opprinnelige PCM-en til kanal 3 og 4 på en USB-tilkoblet DualSense. Endepunktet sjekkes før tilkobling. Endringer gjelder fra neste strøm.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Mottar et kompakt, analysert haptikksignal og gjengir det gjennom vibrasjonsmotorene i den tilkoblede kontrolleren. Endringer gjelder fra neste strøm.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fysisk DualSense (innebygd HD-haptikk)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simulert DualSense (analysert vibrasjon)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Innstillinger for spillkontroller</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Bytt A/B- og X/Y-knappene på spillkontrolleren</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Gir spillkontrollere knappeoppsett i Nintendo-stil</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Dødsone for styrespak</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignorerer spakutslag under denne prosentandelen, f.eks. for å kompensere for en spak som driver. 0 % sender spakinndata uendret.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Tving spillkontroller 1 til alltid å være tilkoblet</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Tvinger én spillkontroller til alltid å være tilkoblet verten, selv om ingen spillkontrollere faktisk er koblet til denne PC-en.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Slå bare på dette når du strømmer et spill som ikke støtter spillkontrollere som kobles til etter oppstart.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Slå på musstyring med spillkontrollere ved å holde inne &apos;%1&apos;-knappen</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Når dette er av, åpner du i stedet overleggsmenyen i strømmen ved å holde inne %1.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Behandle inndata fra spillkontroller når Corvantis er i bakgrunnen</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Lar Corvantis fange inndata fra spillkontrollere selv om det ikke er vinduet i fokus</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Avslutningskombinasjon for spillkontroller</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Velg hvilken knappekombinasjon som avslutter strømmingen. Bruk alternativene hvis standarden ikke fungerer på enheten din.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Videokjede</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodekoder</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Tving programvaredekoding</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Tving maskinvaredekoding</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Gjengiver</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Slå på YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bra for strømming av skrivebordet og teksttunge spill, men anbefales ikke for raske spill.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Finn PC-er på det lokale nettverket automatisk (anbefalt)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Oppdag blokkerte tilkoblinger automatisk (anbefalt)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Vis ytelsesstatistikk under strømming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Vis sanntidsinformasjon om strømmens ytelse under strømming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Du kan slå den av og på når som helst under strømming med %1 eller %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Ytelsesoverlegget støttes ikke på Steam Link eller Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Plassering av overleggsmeny</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Med en spillkontroller tilkoblet kan du også åpne menyen ved å holde inne %1 så lenge dette ikke er Deaktivert (krever at Kontrollermus er av).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Øvre kant</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Høyre kant</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Venstre kant</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Flytende knapp (standard)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Lydopptaksenhet mangler. Å installere GeForce Experience på nytt bør løse feilen.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Ikke noe tastatur? Trykk %1 for å åpne skjermtastaturet.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Overleggsmeny</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Hurtighandlinger</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menyplassering</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Vertsfiler</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-enheter</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Aktiver enhet</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Veksle fullskjerm</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Kontrollermus</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Avslutt Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Ytelsesstatistikk</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Musmodus</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Vis/skjul peker</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Slipp musen</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Lim inn utklippstavle</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Lås pekeren til område</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Øvre kant</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Høyre kant</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Venstre kant</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Flytende knapp</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Søker</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Fant ingen enheter</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Kobler til – velg for å avbryte</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Tilkoblet – velg for å frigi</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Frigir</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Velg for å aktivere</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sjekker</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Utilgjengelig</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Klientidentiteten kunne ikke lagres i %1; parer ikke</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Vertslisten kunne ikke lagres i %1: filen kan ikke skrives; parer ikke</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Paret med %1, men vertslisten kunne ikke lagres i %2; klienten vil ikke kjenne til paringen</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Datamaskiner</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Kunne ikke koble til den angitte PC-en.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internettilkoblingen til denne PC-en blokkerer Corvantis. Strømming over internett fungerer kanskje ikke mens du er koblet til dette nettverket.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klikk på Hjelp-knappen for mulige løsninger.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Kunne ikke åpne applisten for %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Ingen tilkoblings-IP-adresser er tilgjengelige for %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Velg IP-adressen for å koble til %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Versjonen av GeForce Experience på %1 støttes ikke av denne versjonen av Corvantis. Du må oppdatere Corvantis for å strømme fra %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Søker</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Ingen datamaskiner</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Automatisk PC-søk er slått av. Legg til PC-en manuelt.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Søker etter kompatible verter på det lokale nettverket...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Automatisk PC-søk er ikke tilgjengelig her. Legg til PC-en med adressen via knappen Legg til PC (+) øverst til høyre.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Skriv inn %1 på vertsmaskinen. Denne dialogboksen lukkes når paringen er fullført.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Hvis vertsmaskinen kjører Duduveri, går du til Duduveris nettgrensesnitt for å skrive inn PIN-koden.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Er du sikker på at du vil fjerne &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Nettverkstesten kunne ikke utføres fordi ingen av Corvantis&apos; testservere for tilkobling kunne nås fra denne PC-en. Sjekk internettilkoblingen eller prøv igjen senere.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Dette nettverket ser ikke ut til å blokkere Corvantis. Hvis du fortsatt har problemer med å koble til, sjekk brannmurinnstillingene på PC-en.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Hvis du prøver å strømme over internett, installer Corvantis Internet Hosting Tool på spill-PC-en og kjør den medfølgende Internet Streaming Tester for å sjekke internettilkoblingen til spill-PC-en.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Den nåværende nettverkstilkoblingen til PC-en ser ut til å blokkere Corvantis. Strømming over internett fungerer kanskje ikke mens du er koblet til dette nettverket.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Følgende nettverksporter ble blokkert:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis tester nettverkstilkoblingen for å finne ut om noen nødvendige porter er blokkert.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Dette kan ta noen sekunder …</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Skriv inn det nye navnet på denne PC-en:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Kunne ikke bytte tilkoblings-IP for %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografi er gjenopprettet.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Den lokale bakgrunnen kunne ikke lastes inn. Fotografi er gjenopprettet.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Slipp ett lokalt bilde om gangen.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Slipp for å angi bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Lagre bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Oppdater bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Vent minst 10 sekunder mellom oppdateringer.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Velg hvor du vil lagre</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Bildefiler (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw-bilder (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Bildet er lagret i: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Lagring mislyktes: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Resultat av lagring</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 kunne ikke legges til: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>svaret kunne ikke tolkes som en vert</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>den sendte ingen unik ID, så den kan ikke skilles fra andre verter</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-koden fra PC-en stemte ikke. Prøv igjen.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Du kan ikke pare mens en tidligere økt fortsatt kjører på vertsmaskinen. Avslutt spill som kjører, eller start vertsmaskinen på nytt, og prøv deretter å pare igjen.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Paringen mislyktes. Prøv igjen.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Et annet paringsforsøk pågår allerede.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience returnerte feil: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Spillet som kjører, ble ikke startet av denne PC-en. Du må avslutte spillet manuelt på vertsmaskinen eller bruke enheten som startet spillet.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Ingen ekstern nettleser er tilgjengelig.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Sjekker miljøet …</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Kjernemodulen USB/IP er ikke lastet inn. Corvantis laster den inn automatisk når du deler en enhet.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB-driveren kjører ikke. Start VBoxUSBMon som administrator, eller start Windows på nytt.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Kunne ikke bekrefte den medfølgende USB-delingstjenesten. Installer Corvantis på nytt.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Kunne ikke bekrefte USB-delingsmiljøet. Sjekk usbip-installasjonen.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Kunne ikke bekrefte USB-tjenesten og -driveren. Sjekk usbipd-win-installasjonen.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Klar</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Tjenesten kjører</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Installert (v%1). usbipd-daemonen kjører ikke; Corvantis starter den når du deler en enhet.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Installert (v%1). usbipd-tjenesten kjører ikke.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Den medfølgende USB-delingstjenesten mangler. Installer Corvantis på nytt.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Ikke installert. Verktøyet usbip kreves for å dele USB-enheter. Installer USB/IP-pakken for distribusjonen din (usbip-utils eller linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Ikke installert. usbipd-win kreves for å dele USB-enheter.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Videresending av USB-enheter</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Del lokale spillkontrollere og annet tilbehør med strømmeverten. Videresending bekreftes per enhet under en strøm og kan stoppes når som helst.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Slå på videresending av USB-enheter</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Når dette er av, vil strømmingen verken søke etter eller starte noen tjeneste for USB-videresending.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-delingstjeneste</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installer / reparer</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Delte enheter</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Velg hvilke enheter som kan videresendes til strømmeverten. Deling tar over enheten på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Behandle enheter …</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Tilgjengelighet for enheter</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Enheter som styres av macOS selv – tastaturer, mus, lagring og kameraer – vises som &quot;I bruk av macOS&quot; og kan ikke deles uten administratortilgang.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Mens en enhet deles, tas den over av USB/IP-driveren og slutter å virke på denne datamaskinen til du frigir den. Første deling ber om bekreftelse fra administrator; godkjenningen huskes i noen minutter.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Taleinndata</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofonlyd går ikke gjennom USB-videresending. Bruk mikrofonfunksjonen i strømmen for tale.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB-videresending krever Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Kunne ikke hente et bakgrunnsbilde. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Tidsavbrudd ved nedlasting av bakgrunn</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Ugyldig omdirigeringskjede fra Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Ugyldig eller for stort Pipw-bilde</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw-bildet overskrider grensen på 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Ugyldig omdirigering fra Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw-API-et returnerte ingen bildeomdirigering</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw-bildet er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Dette bakgrunnsbildet er ikke tilgjengelig. Prøv et annet bilde.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Oppdatering i appen støttes ikke for denne installasjonen.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>En oppdatering pågår allerede.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Oppdaterings-URL-en er ugyldig.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Fant ikke oppdateringspakken for denne utgivelsen.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Oppdateringspakken har ugyldig integritetsinformasjon.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Den nåværende Corvantis-mappen er ikke skrivbar. Flytt Corvantis til et skrivbart sted, kjør programmet med tilstrekkelige tillatelser, eller last ned og installer oppdateringen manuelt.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Kunne ikke opprette en midlertidig mappe for oppdateringen.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Kunne ikke opprette oppdateringspakken på disken.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Laster ned oppdatering...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Ikke nok ledig diskplass til oppdateringen. Krever omtrent %1 MB ledig.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Kunne ikke fastslå ledig diskplass for oppdateringen.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Feil under skriving av oppdateringspakken til disken.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Laster ned oppdatering... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Laster ned oppdatering... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Kunne ikke laste ned oppdateringen: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Bekrefter oppdatering...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Kunne ikke klargjøre installasjonsprogrammet for oppdateringen.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Kunne ikke starte oppdateringsprogrammet.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Installerer oppdateringen og starter Corvantis på nytt...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Kunne ikke bekrefte den nedlastede oppdateringspakken.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Den nedlastede oppdateringspakken besto ikke integritetskontrollen.</translation>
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
        <translation>Avslutter %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Følg verten</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Bruk innstillingen til Duduveri-verten uten å overstyre den.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Ingen handling</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Send modusen Ingen handling og behold det nåværende skjermoppsettet.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktiveringsmodus</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktiver den valgte skjermen for strømming.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Primær strømmemodus</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktiver den valgte skjermen og gjør den til primærskjerm.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Sekundær strømmemodus</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Behold den nåværende primærskjermen og bruk den valgte skjermen som sekundær.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Eksklusiv strømmemodus</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Bruk bare den valgte skjermen og deaktiver de andre skjermene.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Velg tilkoblings-IP</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Advarsel: Denne adressen er ennå ikke bekreftet ved avspørring.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Automatisk&quot; bruker standard adressevalg med automatisk reserve. Hvis du velger en bestemt IP, låses tilkoblingen til den adressen.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Verten sluttet å svare (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Sjekk at den er slått på og koblet til nettverket, og start deretter strømmen på nytt.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Treg tilkobling til PC-en
Senk bithastigheten</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Dårlig tilkobling til PC-en</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Versjonen av GeForce Experience på %1 støttes ikke av denne versjonen av Corvantis. Du må oppdatere Corvantis for å strømme fra %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Valget ditt om å slå på musmodus for eksternt skrivebord kan gi problemer i spill.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Valget ditt om å tvinge programvaredekoding kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget AV1 uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Vertsprogramvaren eller GPU-en støtter ikke AV1-koding.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget HEVC uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Vertsmaskinen støtter ikke HEVC-koding.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget H.264 uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Vertsmaskinen og klientmaskinen støtter ikke de samme videokodekene. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU-en på klienten støtter ikke H.264-dekoding. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR støttes ikke med H.264-kodeken.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Vertsmaskinen støtter ikke HDR-strømming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget HDR uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU-en i denne PC-en støtter ikke AV1 Main10-dekoding for HDR-strømming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU-en i denne PC-en støtter ikke HEVC Main10-dekoding for HDR-strømming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU-en i denne PC-en støtter ikke 10-biters HEVC- eller AV1-dekoding for HDR-strømming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Vertsmaskinen og klientmaskinen støtter ikke de samme HDR-videokodekene.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Vertsmaskinen støtter ikke YUV 4:4:4-strømming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Vertsmaskinen støtter ikke YUV 4:4:4-strømming for den valgte videokodeken.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget YUV 4:4:4 uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU-en i denne PC-en støtter ikke YUV 4:4:4-dekoding for den valgte videokodeken.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 eller nyere kreves for 4K-strømming.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Den valgte surroundinnstillingen støttes ikke av den gjeldende lydenheten.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Kunne ikke åpne lydenheten. Lyd vil ikke være tilgjengelig i denne økten.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>En tilkoblet spillkontroller mangler tilordning og kan ikke brukes. Se hjelpen for Corvantis for å løse dette.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU-en på vertsmaskinen støtter ikke strømming med videooppløsninger over 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videooppløsninger over 4K støttes ikke av H.264-kodeken.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Kodekvalget og innstillingen for å tvinge maskinvaredekoding er ikke kompatible. GPU-en i denne PC-en mangler støtte for å dekode den valgte kodeken.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Valget ditt om å tvinge maskinvaredekoding kan ikke oppfylles fordi GPU-en i denne PC-en mangler støtte for maskinvaredekoding.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Fysisk DualSense-haptikk ble valgt, men ingen aktivt firekanals lydendepunkt for en USB-tilkoblet DualSense er funnet ennå. Corvantis fortsetter å sjekke under denne strømmen.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sjekker</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bithastighet: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Verten returnerte feil: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Sjekker fildeling på verten...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Utilgjengelig</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Fildeling på verten er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Klargjør vertsfiler...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Fildeling på verten er ikke tilgjengelig. Prøver igjen...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Prøver igjen...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Klargjør</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Vertsfilene kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpen</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Vertsfilene er klare.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Vertsfilene er klare, men mappen ble ikke åpnet. Sjekk %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Kunne ikke initialisere videodekoderen. Sjekk strømmeinnstillingene og prøv igjen.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Tilkoblingen ble avbrutt. Kobler til på nytt... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Tilkoblet igjen</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Vertsmaskinen rapporterte en alvorlig feil ved videokoding.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Prøv å slå av HDR-modus, endre strømmeoppløsningen eller endre skjermoppløsningen på vertsmaskinen.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Noe gikk galt på vertsmaskinen da strømmen skulle startes.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Kontroller at du ikke har DRM-beskyttet innhold åpent på vertsmaskinen. Du kan også prøve å starte vertsmaskinen på nytt.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Nettverkstilkoblingen din fungerer ikke godt nok. Senk innstillingen for videobithastighet eller prøv en raskere tilkobling.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Ingen video mottatt fra verten.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Sjekk brannmuren og reglene for portvideresending for port(er): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Tilkoblingen ble avbrutt</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Feilkode: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Søker</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-enhet</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Ingen delte enheter</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Tilgjengelige: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>En annen USB-enhet videresendes allerede.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Denne USB-enheten kan ikke videresendes.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>USB-videresending er ikke tilgjengelig for denne verten.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Sjekker vertens støtte for USB-videresending</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Kobler til</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Oppdater Duduveri for å bruke automatisk oppsett av USB-videresending.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Slå på USB-videresending i Duduveri-innstillingene og start verten på nytt.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>USB-videresending på verten er ikke tilgjengelig. Sjekk driveren og innstillingene.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Kunne ikke sjekke USB-videresending på verten. Prøv igjen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-tunnelen er tilkoblet. Sjekk at enheten er tilgjengelig på verten.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Frigir</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 kjører ikke lenger på verten.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Start den på nytt fra vertens appliste for å fortsette strømmingen.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Oppdaterer</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Oppdaterer vertsfiler...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Av for denne strømmen</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Mikrofonen er av for denne strømmen. Slå på «Slå på mikrofonstrømming» i innstillingene, og start strømmen på nytt.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Mikrofonen kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Innstillingsfilen %1 %2, og ingen kopi av den kunne tas vare på før den overskrives.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Innstillingsfilen %1 %2. En kopi av den slik den var, er lagret som %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>inneholder et klientsertifikat eller en klientnøkkel som ikke kan leses</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>ble avbrutt midt i vertslisten</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>kunne ikke leses helt</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>inneholdt verten &quot;%1&quot; uten uuid, som ingen vert kan knyttes til; den ble utelatt, par den verten på nytt</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>inneholdt enda en vert med uuid %1; den ble utelatt</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>inneholdt et uleselig sertifikat for verten &quot;%1&quot;; par den verten på nytt</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>kunne ikke tolkes</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>inneholdt en skadet sikkerhetskopi av vertslisten som hadde mistet sertifikatet til verten «%1»; det ble beholdt fra listen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Strømming</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Inndata</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Kontrollere</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Tilbehør</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Kompatibilitet og diagnostikk</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen-økosystemet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Gjenopptar %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Starter %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Kunne ikke starte %1: feil %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Sjekk brannmuren og reglene for portvideresending for port(er): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internettilkoblingen til denne PC-en blokkerer Corvantis. Strømming over internett fungerer kanskje ikke mens du er koblet til dette nettverket.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Trykk %1 for å koble fra økten</translation>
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
        <translation>USB-videresending krever Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Konfigurasjonen av USB-tunnelen er ufullstendig.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB-tunnelen kjører allerede.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Par med denne verten før du videresender USB-enheter.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Vertens sertifikat ble avvist: uventet sertifikat</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Vertens sertifikat ble avvist: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Verten sendte et ugyldig svar for USB-tunnelen.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Verten kunne ikke starte USB-videresending.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Verten kunne ikke starte USB-videresending: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB-tunnelen ble lukket før tilkoblingen var klar.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Tilkoblingen til den lokale USB-tjenesten mislyktes: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Tilkoblingen til verten ble brutt: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Tidsavbrudd for tilkoblingen til USB-tunnelen.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win er ikke installert.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state mislyktes (avslutningskode %1). Krever usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Kunne ikke tolke utdataene fra usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd kunne ikke startes. Krever usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Deling forespurt. Oppdaterer enhetslisten …</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Stopp av deling forespurt. Oppdaterer enhetslisten …</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Forespørselen om administratorrettigheter ble avbrutt eller mislyktes.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Del USB-enheter</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Enheten er endret – frigi og del på nytt</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>I bruk av macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Støttes ikke</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>I bruk</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Delt</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Ikke delt</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Under en strøm åpner du USB-enheter i overlegget og velger denne enheten for å aktivere videresending.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Hvis delingen lykkes, åpner du USB-enheter i overlegget og velger denne enheten for å aktivere videresending.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>En delt enhet tas over av videresendingstjenesten og blir utilgjengelig på denne datamaskinen.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>For å gjenopprette en enhet under en strøm frigir du den fra USB-enheter-menyen i strømoverlegget eller avslutter strømmen. Corvantis husker delingen, og ingen administratorbekreftelse trengs.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Stopp delingen for å bruke den lokalt igjen. Deling tar over enheten og ber om bekreftelse fra administrator; godkjenningen huskes i noen minutter.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Stopp delingen for å gjenopprette den. Deling krever bekreftelse fra administrator, én gang per enhet.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Fant ingen USB-enheter.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-enhet</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stopp deling</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd-tjenesten kjører ikke. Start tjenesten og prøv igjen.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Driveren for USB-videresending kjører ikke. Start VBoxUSBMon som administrator, eller start Windows på nytt.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Kunne ikke bekrefte den lokale USB-tjenesten og -driveren. Sjekk usbipd-win-installasjonen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Bli med i chattegruppen vår</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Legg til PC manuelt</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Oppdatering tilgjengelig for Corvantis: versjon %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Klargjør oppdatering...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Tilkoblings-IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Skjerminnstillinger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Denne versjonen av Corvantis er ikke optimalisert for PC-en din. Last ned &apos;%1&apos;-versjonen av Corvantis for best strømmeytelse.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis fant ingen fungerende maskinvareakselerert videodekoder. Strømmeytelsen kan bli kraftig redusert med denne konfigurasjonen.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klikk på Hjelp-knappen for mer informasjon om hvordan du løser problemet.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Maskinvareakselerasjon fungerer ikke på XWayland. Å fortsette på XWayland kan gi dårlig strømmeytelse. Prøv å kjøre med QT_QPA_PLATFORM=wayland eller bytt til X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klikk på Hjelp-knappen for mer informasjon.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis fant spillkontrollere uten tilordning:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klikk på Hjelp-knappen for informasjon om hvordan du tilordner spillkontrollerne dine.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Er du sikker på at du vil avslutte?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Skriv inn IP-adressen til vertsmaskinen din:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Har du ingen egen vertsmaskin?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 leier ut skyverter som er klare for strømming.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Les mer</translation>
    </message>
</context>
</TS>
