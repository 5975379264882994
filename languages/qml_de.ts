<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Suche nach Updates nicht möglich.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Update verfügbar: Version %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen Open-Source-Community</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen hat eine große Community von Nutzern aufgebaut und steht mit vielen von ihnen in engem Austausch. Geleitet von diesem breiten Praxis-Feedback hat die Community ein systematisches Verständnis von Netzwerk und Streaming entwickelt und eine stetig verbesserte Gesamtlösung für Video, Audio, Touch, Controller, Netzwerk und die Nutzung auf mehreren Geräten geschaffen. Das Ökosystem umfasst Desktop-PCs, Android- und Windows-Handhelds, Fernseher und Set-Top-Boxen, Projektoren, VR-Geräte und mehr und strebt ein eleganteres, kompromissloses Streaming-Erlebnis für Gaming, Medien, Kreativarbeit und Zusammenarbeit aus der Ferne an.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanal</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Chatgruppe</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Hinweise zu Drittanbietern</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Dieses Produkt verwendet usbipkit (%1), lizenziert unter LGPLv3.</translation>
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
        <translation>Tolvane Duduveri ist der zentrale Streaming-Server des Harrowfen-Ökosystems und wird auf dem gesteuerten Gerät installiert. Er verbindet Harrowfen-Clients mit den unterschiedlichsten Geräten und bietet so erweiterte Streaming-Funktionen für Gaming, Kreativarbeit, Medien, Fernsteuerung und mehr.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Jetzt besuchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Bild und Streaming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Eigene Capture-Technologie</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Erweitertes WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Erweiterte AMD-Kodierung</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Slice-Kodierung</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Modus mit niedriger Latenz</translation>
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
        <translation>Eingabe und Interaktion</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Native Touch-Eingabe</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Nativer Stift</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Präzisions-Touchpad</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuelle Maus</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense-Controller</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-Haptik</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenü</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Audio und Zusammenarbeit</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Immersives Audio</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Audio-Haptik</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Remote-Mikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Zwischenablage-Sync</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Ordnerfreigabe</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Client-Anwendungen steuern den Streaming-Server.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Partnerlinks</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Ein von der Community erweiterter Android-Client mit eigenem Ansatz für mobile Eingabe, Controller-Unterstützung und Oberflächenfunktionen.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Der erste Corvantis-Client für HarmonyOS NEXT – Vorreiter von Corvantis auf HarmonyOS und kompatibel mit dem Harrowfen-Ökosystem.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Ein Tool für virtuelle Netzwerke, das Corvantis-Clients über das öffentliche Internet mit Duduveri-Servern verbindet, wenn sie nicht im selben LAN sind.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Kein externer Browser verfügbar.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Entferntes Netzwerk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6-Netzwerk</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Anderes Netzwerk</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (Standard)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Automatische Auswahl mit Fallback</translation>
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
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direktstart</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Startet diese App sofort, wenn der Host ausgewählt wird, ohne die App-Auswahl anzuzeigen.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Spiel ausblenden</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Blendet dieses Spiel in der App-Übersicht aus. Um ausgeblendete Spiele aufzurufen, klicken Sie mit der rechten Maustaste auf den Host und wählen Sie %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Keine Apps</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Dieser Computer scheint keine Anwendungen zu haben, oder einige Anwendungen sind ausgeblendet</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Wählen Sie die IP-Adresse für die Verbindung zu diesem PC:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Möchten Sie %1 wirklich beenden? Nicht gespeicherter Fortschritt geht verloren.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Anzeige wählen:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD-Anzeige</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Bildschirm-Kombinationsmodus:</translation>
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
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Hintergrundstil wählen</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Wählen Sie den Stil der zufälligen Hintergründe in der Computerliste. Sie können dies jederzeit in den Softwareeinstellungen ändern.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Später entscheiden</translation>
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
        <translation>Zu hohe Werte für Ihren PC oder Ihre Netzwerkverbindung können Verzögerungen, Ruckeln oder Fehler verursachen.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Auflösung und FPS</translation>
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
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Nativ (ohne Notch)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Benutzerdefinierte Auflösungen werden von GeForce Experience nicht offiziell unterstützt, daher wird die Anzeigeauflösung des Hosts nicht angepasst. Sie müssen sie im Spiel manuell einstellen.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Auflösungen, die Ihr Client oder Host-PC nicht unterstützt, können Streaming-Fehler verursachen.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Benutzerdefinierte Auflösung eingeben:</translation>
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
        <translation>Benutzerdefiniert (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Benutzerdefinierte Bildrate eingeben:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Netzwerk und Stabilität</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Diese Einstellungen gelten ab dem nächsten Stream. Bitratenanpassung und Paketverlustschutz können unabhängig voneinander genutzt werden.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Bitrate automatisch anpassen (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Erlaubt einem kompatiblen Duduveri-Host, die Videobitrate bei überlastetem Netzwerk zu senken, bis zum unten festgelegten Limit.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limit der Videobitrate</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Die höchste Videobitrate, die ABR wählen darf. FEC benötigt zusätzliche Bandbreite.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Senken Sie die Bitrate bei langsamen Verbindungen. Erhöhen Sie sie für eine bessere Bildqualität.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Die empfohlene Bitrate richtet sich nach Auflösung und Bildrate. Ein eingegebener Wert bleibt fest.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Ihr gewählter Wert bleibt erhalten, wenn sich Auflösung oder Bildrate ändern.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Empfohlene Bitrate verwenden (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Paketverlustschutz (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Verwendet die FEC-Einstellungen des Hosts. Erfordert einen kompatiblen Host; andernfalls gilt dessen Standardverhalten.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Bittet einen kompatiblen Host, die Redundanz anhand der Netzwerkrückmeldungen zu wählen. Andernfalls gilt dessen Standardverhalten.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Ihr fester Prozentsatz hat Vorrang vor den FEC-Einstellungen des Hosts. 0 % deaktiviert FEC; höhere Werte benötigen mehr Bandbreite im Verhältnis zu den Videodaten. Erfordert einen kompatiblen Host.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Host-Standard</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Fester FEC-Prozentsatz</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Verbesserungen</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>KI-Videoverbesserung (von der GPU nicht unterstützt)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>KI-Videoverbesserung (experimentell)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>KI-Videoverbesserung</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Verbessert die Videoqualität mithilfe der KI-Funktionen der GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Diese Funktion skaliert das Bild hoch, reduziert Kompressionsartefakte und verbessert die Schärfe der gestreamten Inhalte.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Stellen Sie sicher, dass die entsprechenden Einstellungen (z. B. RTX Video Enhancement) in Ihrem GPU-Treiber aktiviert sind, sofern verfügbar.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-Rendering hat je nach GPU verschiedene Probleme. Wir arbeiten daran, empfehlen aber derzeit, Nicht-HDR zu verwenden.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Beachten Sie, dass diese Funktion bei Laptops im Akkubetrieb den Akku stark belasten kann.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Skalierung der Stream-Auflösung</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Rendert den Stream unterhalb der gewählten Auflösung und skaliert ihn auf dem Client hoch.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Werte für Remote-Streaming</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Werden beim Streaming über das Internet statt der obigen Werte verwendet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Remote-Auflösung</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Remote-Bildrate</translation>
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
        <translation>Die Identität von %1 hat sich seit dem Koppeln geändert: Er wurde neu installiert, oder ein anderer Computer antwortet unter seiner Adresse. Wenn Sie erneut koppeln, wird seiner neuen Identität vertraut.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Computer %1 ist nicht gekoppelt. Bitte öffnen Sie Corvantis und koppeln Sie ihn, bevor Sie die Spieleliste abrufen.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbindung zum PC wird hergestellt...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Kopplung... Bitte geben Sie „%1“ auf %2 ein.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Kopplung erfolgreich abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 ist bereits gekoppelt</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Verbindung zu %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Computer %1 ist nicht gekoppelt. Bitte öffnen Sie Corvantis und koppeln Sie ihn, bevor Sie streamen.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Verbindung zu %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Beenden der App fehlgeschlagen, Grund: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbindung zum PC wird hergestellt...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>App wird beendet...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Computer %1 ist nicht gekoppelt. Bitte öffnen Sie Corvantis und koppeln Sie ihn, bevor Sie streamen.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Verbindung zu %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Beenden der App fehlgeschlagen, Grund: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Anwendung %1 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbindung zum PC wird hergestellt...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>App-Liste wird geladen...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Möchten Sie %1 wirklich beenden? Nicht gespeicherter Fortschritt geht verloren.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Hinweis zu Open Source und Kompatibilität</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Wir wissen, dass Open Source nicht einfach ist. Jede Funktion, jeder Test, jede Antwort und jedes Wartungsupdate kostet echte Menschen Zeit und Mühe. Harrowfen folgt der GPLv3, damit alle Nutzer den Quellcode erhalten, die Software verstehen, sie frei ändern und diese Freiheiten weitergeben können.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Freiheit und Verantwortung</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Behalten Sie die ursprünglichen Urheberrechts- und Lizenzhinweise bei.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Geben Sie klar an, was Sie geändert haben.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Stellen Sie beim Verbreiten geänderter oder binärer Versionen den zugehörigen Quellcode bereit, wie es die GPLv3 verlangt.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Erlegen Sie keine zusätzlichen Bedingungen auf, die die weitere Nutzung, Untersuchung, Änderung oder Weiterverbreitung einschränken.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Wir unterstützen keine Verstöße</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Für Software mit bestätigtem GPL-Verstoß, deren Vertreiber die Behebung verweigern, bietet Harrowfen keine eigene Kompatibilitätsarbeit, keine Empfehlungen, keine Werbung und keine Bündelung an.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Es geht nicht darum, Konflikte zu schaffen. Es schützt die Arbeit der Mitwirkenden und das Recht aller Nutzer, den Quellcode zu erhalten, einzusehen und zu ändern.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Lassen sich die Genehmigung, die Verfügbarkeit des Quellcodes oder der Lizenzstatus eines Projekts noch nicht überprüfen, bleibt die Community vorsichtig und begrüßt Klarstellungen der Entwickler. Ohne Beweise bezeichnen wir kein Projekt als rechtsverletzend.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Community-Vereinbarung</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>In den Community-Bereichen von Harrowfen ist die Nutzung dieser Software für illegale Aktivitäten, Cheating in Spielen, die Entwicklung oder Verbreitung von Cheats oder für Handlungen, die die Rechte anderer verletzen, untersagt und erhält keine Unterstützung durch die Community.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respektieren Sie Open-Source-Lizenzen und die Urheberrechte der ursprünglichen Autoren.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Bewerben Sie in der Community keine Software mit bestätigten, ungelösten Lizenzverstößen.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Geben Sie beim Teilen von Software nach Möglichkeit die Projektquelle und die Lizenzinformationen an.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Nutzen, verbessern und unterstützen Sie echte freie und quelloffene Alternativen.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Ist der Lizenzstatus eines Programms unklar, fragen Sie die Community, bevor Sie es bewerben.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Ein letztes Wort</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Softwarefreiheit erhält sich nicht von selbst. Sie lebt durch die Beharrlichkeit aller Entwickler und die Entscheidung aller Nutzer, sie zu respektieren und zu schützen. Danke, dass Sie helfen, die Open-Source-Community frei, transparent und einladend zu halten, und dass Sie die Menschen respektieren, die sie aufbauen.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Die Maintainer der Harrowfen Open-Source-Community</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>„%1“ ist keine Host-Adresse.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Kopplung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Der Host ist nicht mehr bekannt.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nicht gemeldet</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktive Adresse: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Kopplungsname: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokale Adresse: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Remote-Adresse: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-Adresse: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Manuelle Adresse: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-Adresse: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Kopplungsstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID des laufenden Spiels: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-Port: %1</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Vollbild bietet in der Regel die beste Leistung, randloses Fenster funktioniert aber möglicherweise besser mit Funktionen wie macOS Spaces, Alt+Tab, Screenshot-Tools, Bildschirm-Overlays usw.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Randloses Fenster</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Empfohlen)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Darstellung strecken</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignoriert die Seitenverhältnisse von Client und Host-PC. Dies ist nötig, um Half-SBS-3D-Signale (Side-By-Side) auf AR/XR-Geräten anzuzeigen, die nur Full-SBS unterstützen (meist 1920x1080 pro Auge, also insgesamt 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Ohne V-Sync ist eine Rendering-Latenz unter einem Frame möglich, es kann aber sichtbares Tearing auftreten</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame-Pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Frame-Pacing verringert Mikroruckler, indem zu früh eintreffende Frames verzögert werden</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Aktivieren Sie V-Sync, um Frame-Pacing zu nutzen.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR aktivieren</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Der Stream ist HDR-fähig, einige Spiele benötigen jedoch einen HDR-Monitor am Host-PC, um den HDR-Modus zu aktivieren.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-Streaming wird auf diesem PC nicht unterstützt.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR-Format</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) ist das Standard-HDR-Format. HLG bietet bessere Kompatibilität mit SDR-Anzeigen, wenn HDR auf dem Host nicht aktiv ist.</translation>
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
        <translation>Corvantis Rq für HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Plattformübergreifender Desktop-Client von Harrowfen für Windows, Linux, macOS und Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Android-Client von Harrowfen für Smartphones, Tablets, Fernseher, Autoradios und Meta-Quest-Geräte</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Nativer HarmonyOS-NEXT-Client von Harrowfen für Smartphones, Tablets und 2-in-1-Geräte</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Touch-orientierter, controllerfreundlicher Quillmere-Client für iPhone und iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Nativer macOS-Client von Harrowfen mit verbessertem HDR, Audio, Zwischenablage und Eingabe</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android-Smartphone</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android-Tablet</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV-Box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android-Autoradio</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS-Smartphone</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS-Tablet</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-in-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Erweitertes HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Intelligente Bitrate</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Desktop-Zusammenarbeit</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense-Haptik</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Präzise Frame-Synchronisierung</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Audio-Haptik</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenü</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Native Touch-Eingabe</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Nativer Stift</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Remote-Mikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Gyro-Zielen</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Touch-orientierte Oberfläche</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Controllerfreundlich</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgets im Stream</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Bildverbesserung</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Immersives Audio</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Zwischenablage-Sync</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Eingabe mit niedriger Latenz</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Jetzt besuchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Unterstützte Plattformen</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Hauptfunktionen</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Offizielle Links</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Über die Harrowfen Open-Source-Community</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Aufgebaut auf</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>für Streaming mit niedriger Latenz, präzise Synchronisierung und umfassende HDR-Darstellung.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Vereint</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>in einem Eingabepfad für Gaming, Kreativarbeit und Fernsteuerung.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Verbindet</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>und erweitert Streaming von Unterhaltung auf Kreativarbeit und Zusammenarbeit.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Die Host-Dateien sind im Explorer bereit.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Die Host-Dateien sind für diese Sitzung nicht eingebunden.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Die Host-Dateien konnten nicht im Explorer geöffnet werden.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Dateizuordnung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Ungültige VFS-Element-ID der Dateizuordnung: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Die Host-Dateien sind bereit.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Die Host-Dateien sind bereit. Einige große oder tief verschachtelte Elemente wurden übersprungen.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Die Host-Dateien sind im Explorer bereit. Einige große oder tief verschachtelte Elemente wurden übersprungen.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Die Host-Dateien sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Die lokale Momentaufnahme der Host-Dateien konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Die lokale Momentaufnahme der Host-Dateien konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Die Host-Dateien konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Lokale Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Der integrierte Browser für Host-Dateien von Corvantis ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Host-Dateien können ohne aktive Host-Sitzung nicht eingebunden werden.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Host-Dateien können nicht eingebunden werden, da der entfernte Dateibaum nicht verfügbar ist.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Kein Anbieter zum Einbinden der Host-Dateien verfügbar.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Der Client für das Dateizuordnungsprotokoll ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Freigegebener Ordner wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Entferntes Element wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Ein Verzeichnis kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Das Lese-Handle ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Ein Verzeichnis kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Der Ordner mit den Host-Dateien konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Funktionsantwort war kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Host-Adresse, HTTPS-Port, Zertifikat oder UUID fehlt</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Zeitüberschreitung beim Abrufen der Dateizuordnungsfunktion</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Antwort zur Dateizuordnungsfunktion ist zu groß</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Host-Zertifikat der Dateizuordnung stimmt nicht überein</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Weiterleitungen bei der Dateizuordnungsfunktion sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Funktionsanfrage fehlgeschlagen mit HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>WebSocket-Upgrade der Dateizuordnung wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>WebSocket-Accept-Header der Dateizuordnung ist ungültig</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Antwort auf das WebSocket-Upgrade der Dateizuordnung ist zu groß</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Zeitüberschreitung beim Warten auf das WebSocket-Upgrade der Dateizuordnung</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Dateizuordnung ist nicht verfügbar: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Sitzungs-URL der Dateizuordnung ist ungültig</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Zeitüberschreitung beim Öffnen der TLS-Verbindung der Dateizuordnung</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>WebSocket-Upgrade-Anfrage der Dateizuordnung konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>WebSocket-Sitzung der Dateizuordnung ist nicht verbunden</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>WebSocket-Nachricht der Dateizuordnung konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Ein RPC der Dateizuordnung läuft bereits</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Antwort-ID des Dateizuordnungs-RPC passt nicht zur Anfrage</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Unerwartete RPC-Antwort der Dateizuordnung: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC der Dateizuordnung hat einen Fehler zurückgegeben</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Nicht unterstützte WebSocket-Frame-Flags</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Maskierter WebSocket-Frame vom Host empfangen</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Unerwarteter WebSocket-Opcode %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Ungültige WebSocket-Frame-Länge</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket-Frame ist zu groß</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Ungültiger WebSocket-Steuerframe</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket vom Host geschlossen</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket-Nachricht ist zu groß</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Unerwarteter WebSocket-Textframe</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Unerwarteter WebSocket-Fortsetzungsframe</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket-Text war kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Zeitüberschreitung beim Warten auf einen WebSocket-Frame</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocket-Pong konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket-Antwort war kein gültiges JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Unerwartete Antwort beim Dateizuordnungstest: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Auf dem Host sind keine Ordner freigegeben. Klicken Sie auf dem Host-PC mit der rechten Maustaste auf einen Ordner und geben Sie ihn für Corvantis frei.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Die Dateifreigabe des Hosts ist aktiviert, aber noch nicht bereit.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Die Dateifreigabe des Hosts wartet auf ein Sitzungstoken. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nicht freigegeben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Die Dateifreigabe des Hosts konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Die Host-Dateien sind bereit. Freigegebene Ordner sind in dieser Sitzung schreibgeschützt.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Die Host-Dateien konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Verbindung zu den Host-Dateien fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Der Stammordner der Host-Dateien konnte nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Die Host-Dateien konnten nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Die Host-Dateien sind bereit.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Dieser Host bietet keine Dateifreigabe an.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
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
        <translation>HDR-Helligkeitsprofil</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Steuert die Anzeige-Metadaten der virtuellen Anzeige von Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR aktiv</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>HDR aktivieren, um dies zu nutzen</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Host-Standardwerte verwenden</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Client-Anzeige automatisch erkennen</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Helligkeit manuell festlegen</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Es werden keine Helligkeitswerte gesendet. Tolvane Duduveri verwendet seine konfigurierten Standardwerte.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Die HDR-Anzeige wird beim Start des Streamings erkannt. Die automatische Erkennung ist derzeit unter Windows verfügbar.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Verwenden Sie kalibrierte Werte, wenn die Anzeigeerkennung nicht verfügbar ist oder ungenaue Metadaten liefert.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Spitzenhelligkeit</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>Nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Minimale Helligkeit</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Vollbildhelligkeit</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR-Luminanzbereich</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Wahrnehmungsbasierte PQ-Skala · Markierungen zum Anpassen ziehen. Die Positionen zeigen HDR-Signalpegel, nicht die tatsächliche Bildschirmhelligkeit.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR-Weiß</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ-Grenze</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Werte in dieser Reihenfolge eingeben: minimale ≤ Vollbild- ≤ Spitzenhelligkeit.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Alle Apps anzeigen</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>PC-Status: %1</translation>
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
        <translation>Verbindungs-IP wählen</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>PC aufwecken</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Netzwerk testen</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC umbenennen</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC löschen</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Nur lokale Bilddateien können als Hintergrund verwendet werden</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Die ausgewählte Bilddatei ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Nicht unterstütztes Bildformat</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Das ausgewählte Bild kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Ungültige URL des Hintergrundbilds</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Das Hintergrundbild ist größer als 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Der Hintergrundserver hat eine leere Antwort geliefert</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Das Hintergrundbild kann nicht geladen werden. Bitte versuchen Sie ein anderes Bild.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Hintergrundbild kann nicht dekodiert werden</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Das Hintergrundbild ist nicht mehr verfügbar. Bitte aktualisieren Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Der Exportordner für Hintergründe kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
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
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Audiokonfiguration</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1-Surround-Sound</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1-Surround-Sound</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4-Surround-Sound</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Lautsprecher des Host-PCs beim Streaming stummschalten</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Laufende Spiele müssen neu gestartet werden, damit diese Einstellung wirksam wird</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Audiostream stummschalten, wenn Corvantis nicht das aktive Fenster ist</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Schaltet den Ton von Corvantis stumm, wenn Sie den Stream mit Alt+Tab verlassen oder in ein anderes Fenster klicken.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Mikrofon-Streaming aktivieren (Test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Bildschirm-Kombinationsmodus</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri-Tolvane-Anzeigesteuerung</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Host-Einstellungen</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Spieleinstellungen für Streaming optimieren</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>App auf dem Host-PC nach Streaming-Ende beenden</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Dadurch wird die gestreamte App oder das Spiel beim Beenden des Streams geschlossen. Nicht gespeicherter Fortschritt geht verloren!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Softwareeinstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Fenstermodus</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Legen Sie fest, wie Corvantis beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Fensterposition und -größe merken</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Stellt beim nächsten Start von Corvantis die vorherige Fensterposition und -größe wieder her.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Wählen Sie den Hintergrund für die Computerliste und die gemeinsamen Anwendungsseiten.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Hintergrundquelle</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Wählen Sie Fotografie, Anime, eine eigene API, ein lokales Bild oder keinen Hintergrund.</translation>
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
        <translation>Eigene API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Lokales Bild</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Deckkraft der Hintergrundabdunklung</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Passt die Deckkraft der dunklen Ebene über Hintergrundbildern an. 0 % lässt das Bild unverändert; 100 % macht es vollständig dunkel.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>Hintergrundbild-API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Geben Sie eine Bild-API oder eine direkte Bild-URL ein. Leer lassen stellt Fotografie wieder her.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Lokales Hintergrundbild</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Wählen Sie ein JPG-, PNG-, WebP- oder BMP-Bild. Sie können auch ein Bild auf die Computerliste ziehen, um den Hintergrund zu ersetzen.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Standardhintergrund wiederherstellen</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Löscht die eigene API und das lokale Bild und kehrt zu Fotografie zurück.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Benachrichtigungen und Integrationen</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Warnungen zur Verbindungsqualität anzeigen</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Konfigurationswarnungen anzeigen</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence-Integration</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Zeigt in Ihrem Discord-Status den Namen des gestreamten Spiels an.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Bildschirm beim Streaming eingeschaltet lassen</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Verhindert, dass beim Streaming der Bildschirmschoner startet oder der Bildschirm in den Ruhezustand wechselt.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Sucht beim Start der App nach neuen Versionen von Corvantis.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Maus für Remotedesktop statt für Spiele optimieren</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Ermöglicht eine nahtlose Maussteuerung, ohne den Mauszeiger des Clients einzufangen. Ideal für Remotedesktop, funktioniert aber in den meisten Spielen nicht.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Sie können dies beim Streaming mit Ctrl+Alt+Shift+M umschalten.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>HINWEIS: Aufgrund eines Fehlers in GeForce Experience funktioniert diese Option möglicherweise nicht richtig, wenn Ihr Host-PC mehrere Monitore hat.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Lokalen Mauszeiger anzeigen</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Macht den Mauszeiger des Clients im Stream sichtbar.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Sie können dies beim Streaming mit Ctrl+Alt+Shift+C umschalten.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Linke und rechte Maustaste vertauschen</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt- und Win-Taste vertauschen</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Mausscrollrichtung umkehren</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>System-Tastenkombinationen erfassen</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Erfasst systemweite Tastenkombinationen wie Alt+Tab, die beim Streaming normalerweise vom Betriebssystem des Clients verarbeitet würden.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>HINWEIS: Bestimmte Tastenkombinationen wie Ctrl+Alt+Del unter Windows können von keiner Anwendung abgefangen werden, auch nicht von Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Erfassungsmodus</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Legen Sie fest, wann System-Tastenkombinationen erfasst werden.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>im Vollbild</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Touch-Eingabe</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Touchscreen als virtuelles Trackpad verwenden</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Wenn aktiviert, verhält sich der Touchscreen wie ein Trackpad. Wenn deaktiviert, steuert der Touchscreen den Mauszeiger direkt.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Präzisions-Touchpad-Eingabe verwenden, falls verfügbar</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Sendet native Multi-Touch-Trackpad-Kontakte an kompatible Duduveri-Hosts. Nicht unterstützte Geräte und Hosts verwenden stattdessen Zeigereingabe. Änderungen gelten ab dem nächsten Stream.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense-Haptik</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Sendet das original erstellte PCM an die Kanäle 3 und 4 eines per USB verbundenen DualSense. Der Audioendpunkt wird vor dem Verbinden geprüft. Änderungen gelten ab dem nächsten Stream.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Empfängt ein kompaktes, analysiertes Haptiksignal und gibt es über die Vibrationsmotoren des verbundenen Controllers wieder. Änderungen gelten ab dem nächsten Stream.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Physischer DualSense (native HD-Haptik)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simulierter DualSense (analysierte Vibration)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Gamepad-Einstellungen</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>A/B- und X/Y-Tasten des Gamepads vertauschen</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Stellt Gamepads auf eine Tastenbelegung im Nintendo-Stil um</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Joystick-Totzone</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignoriert Stick-Auslenkungen unter diesem Prozentsatz, z. B. um einen driftenden Stick auszugleichen. 0 % sendet die Stick-Eingabe unverändert.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Gamepad #1 immer als verbunden melden</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Sorgt dafür, dass immer ein Gamepad mit dem Host verbunden bleibt, auch wenn an diesem PC tatsächlich keines angeschlossen ist.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Aktivieren Sie diese Option nur für Spiele, die keine nach dem Start verbundenen Gamepads unterstützen.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Maussteuerung per Gamepad durch Halten der Taste „%1“ aktivieren</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Wenn dies deaktiviert ist, öffnet das Halten von %1 stattdessen das Overlay-Menü im Stream.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Gamepad-Eingaben verarbeiten, wenn Corvantis im Hintergrund ist</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Erlaubt Corvantis, Gamepad-Eingaben zu erfassen, auch wenn es nicht das aktive Fenster ist</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Gamepad-Kombination zum Beenden</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Wählen Sie, welche Tastenkombination das Streaming beendet. Nutzen Sie eine Alternative, wenn die Standardkombination auf Ihrem Gerät nicht funktioniert.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Video-Pipeline</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Softwaredekodierung erzwingen</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Hardwaredekodierung erzwingen</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 aktivieren</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Gut für das Streamen des Desktops und textlastiger Spiele, aber nicht für schnelle Spiele empfohlen.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>PCs im lokalen Netzwerk automatisch finden (empfohlen)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Blockierte Verbindungen automatisch erkennen (empfohlen)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Leistungsstatistiken beim Streaming anzeigen</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Zeigt beim Streaming Echtzeit-Leistungsdaten des Streams an.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Sie können dies beim Streaming jederzeit mit %1 oder %2 umschalten.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Das Leistungs-Overlay wird auf Steam Link und Raspberry Pi nicht unterstützt.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Position des Overlay-Menüs</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Bei verbundenem Gamepad öffnet das Halten von %1 das Menü ebenfalls, solange hier nicht Deaktiviert gewählt ist (Gamepad-Maus muss aus sein).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Schwebende Schaltfläche (Standard)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Audioaufnahmegerät fehlt. Eine Neuinstallation von GeForce Experience sollte diesen Fehler beheben.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Keine Tastatur? Drücken Sie %1, um die Bildschirmtastatur zu öffnen.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Overlay-Menü</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menüposition</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Host-Dateien</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-Geräte</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Gerät aktivieren</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Gamepad-Maus</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis beenden</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Leistungsstatistik</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Mausmodus</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Mauszeiger ein/aus</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Maus freigeben</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Zeiger im Bereich sperren</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Schwebende Schaltfläche</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Verbindung wird hergestellt – zum Abbrechen auswählen</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Verbunden – zum Lösen auswählen</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Wird gelöst</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Zum Aktivieren auswählen</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Die Client-Identität konnte nicht in %1 gespeichert werden; Kopplung wird nicht durchgeführt</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Die Host-Liste konnte nicht in %1 gespeichert werden: Die Datei ist nicht beschreibbar; Kopplung wird nicht durchgeführt</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Mit %1 gekoppelt, aber die Host-Liste konnte nicht in %2 gespeichert werden; der Client wird die Kopplung nicht kennen</translation>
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
        <translation>Verbindung zum angegebenen PC nicht möglich.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Die Internetverbindung dieses PCs blockiert Corvantis. Streaming über das Internet funktioniert in diesem Netzwerk möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um mögliche Lösungen zu sehen.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Die App-Liste von %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Für %1 sind keine Verbindungs-IP-Adressen verfügbar.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Wählen Sie die IP-Adresse für die Verbindung zu %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Die Version von GeForce Experience auf %1 wird von diesem Build von Corvantis nicht unterstützt. Sie müssen Corvantis aktualisieren, um von %1 zu streamen.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Keine Computer</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Die automatische PC-Erkennung ist deaktiviert. Fügen Sie Ihren PC manuell hinzu.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Suche nach kompatiblen Hosts im lokalen Netzwerk...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Die automatische PC-Erkennung ist hier nicht verfügbar. Fügen Sie Ihren PC über seine Adresse mit der Schaltfläche „PC hinzufügen“ (+) oben rechts hinzu.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Bitte geben Sie %1 auf Ihrem Host-PC ein. Dieser Dialog schließt sich, sobald die Kopplung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Wenn auf Ihrem Host-PC Duduveri läuft, öffnen Sie die Duduveri-Weboberfläche, um die PIN einzugeben.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Der Netzwerktest konnte nicht durchgeführt werden, da keiner der Verbindungstestserver von Corvantis von diesem PC aus erreichbar war. Prüfen Sie Ihre Internetverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Dieses Netzwerk scheint Corvantis nicht zu blockieren. Wenn Sie weiterhin Verbindungsprobleme haben, prüfen Sie die Firewall-Einstellungen Ihres PCs.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Wenn Sie über das Internet streamen möchten, installieren Sie das Corvantis Internet Hosting Tool auf Ihrem Gaming-PC und führen Sie den enthaltenen Internet Streaming Tester aus, um die Internetverbindung Ihres Gaming-PCs zu prüfen.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Die aktuelle Netzwerkverbindung Ihres PCs scheint Corvantis zu blockieren. Streaming über das Internet funktioniert in diesem Netzwerk möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Folgende Netzwerkports wurden blockiert:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis testet Ihre Netzwerkverbindung, um festzustellen, ob benötigte Ports blockiert sind.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Dies kann einige Sekunden dauern…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Neuen Namen für diesen PC eingeben:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Die Verbindungs-IP für %1 kann nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografie wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Der lokale Hintergrund konnte nicht geladen werden. Fotografie wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Bitte jeweils nur ein lokales Bild ablegen.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Ablegen, um Hintergrundbild festzulegen</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Hintergrundbild speichern</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Hintergrundbild aktualisieren</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Bitte warten Sie zwischen zwei Aktualisierungen mindestens 10 Sekunden.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw-Bilder (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Bild gespeichert unter: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Speicherergebnis</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>seine Antwort konnte nicht als Host erkannt werden</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>er hat keine eindeutige ID gesendet und kann daher nicht von anderen Hosts unterschieden werden</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Die PIN des PCs stimmte nicht überein. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Koppeln ist nicht möglich, solange noch eine frühere Sitzung auf dem Host-PC läuft. Beenden Sie laufende Spiele oder starten Sie den Host-PC neu und versuchen Sie dann erneut zu koppeln.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Kopplung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Es läuft bereits ein anderer Kopplungsversuch.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience hat einen Fehler gemeldet: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Das laufende Spiel wurde nicht von diesem PC gestartet. Sie müssen das Spiel manuell auf dem Host-PC beenden oder das Gerät verwenden, das es ursprünglich gestartet hat.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Kein externer Browser verfügbar.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Umgebung wird geprüft…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Das USB/IP-Kernelmodul ist nicht geladen. Corvantis lädt es automatisch, wenn Sie ein Gerät freigeben.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB-Treiber läuft nicht. Starten Sie VBoxUSBMon als Administrator oder starten Sie Windows neu.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Der mitgelieferte USB-Freigabedienst konnte nicht überprüft werden. Installieren Sie Corvantis neu.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Die USB-Freigabeumgebung konnte nicht überprüft werden. Prüfen Sie die usbip-Installation.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB-Dienst und -Treiber konnten nicht überprüft werden. Prüfen Sie die usbipd-win-Installation.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Bereit</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Dienst läuft</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Installiert (v%1). Der usbipd-Daemon läuft nicht; Corvantis startet ihn, wenn Sie ein Gerät freigeben.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Installiert (v%1). Der usbipd-Dienst läuft nicht.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Der mitgelieferte USB-Freigabedienst fehlt. Installieren Sie Corvantis neu.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Nicht installiert. Zum Freigeben von USB-Geräten wird das Tool usbip benötigt. Installieren Sie das USB/IP-Paket Ihrer Distribution (usbip-utils oder linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Nicht installiert. Zum Freigeben von USB-Geräten wird usbipd-win benötigt.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB-Geräteweiterleitung</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Geben Sie lokale Gamepads und andere Peripheriegeräte für den Streaming-Host frei. Die Weiterleitung wird während eines Streams pro Gerät bestätigt und kann jederzeit beendet werden.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB-Geräteweiterleitung aktivieren</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Wenn deaktiviert, sucht oder startet das Streaming keinen USB-Weiterleitungsdienst.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB-Freigabedienst</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installieren / Reparieren</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Freigegebene Geräte</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Wählen Sie, welche Geräte an den Streaming-Host weitergeleitet werden dürfen. Bei der Freigabe wird das Gerät diesem Computer entzogen.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Geräte verwalten…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Geräteverfügbarkeit</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Von macOS selbst verwaltete Geräte – Tastaturen, Mäuse, Speicher und Kameras – werden als „Von macOS verwendet“ angezeigt und können ohne Administratorzugriff nicht freigegeben werden.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Solange ein Gerät freigegeben ist, wird es vom USB/IP-Treiber übernommen und funktioniert auf diesem Computer nicht, bis Sie es wieder lösen. Die erste Freigabe fragt nach einer Administratorbestätigung; die Berechtigung wird einige Minuten gespeichert.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Spracheingabe</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofonaudio wird nicht über die USB-Weiterleitung übertragen. Nutzen Sie für Sprache die Mikrofonfunktion im Stream.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB-Weiterleitung erfordert Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Es konnte kein Hintergrundbild abgerufen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Zeitüberschreitung beim Herunterladen des Hintergrunds</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Ungültige Pipw-Weiterleitungskette</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Ungültiges oder zu großes Pipw-Bild</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw-Bild überschreitet das Limit von 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Ungültige Pipw-Weiterleitung</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Die Pipw-API hat keine Bildweiterleitung geliefert</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw-Bild ist nicht verfügbar</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Dieses Hintergrundbild ist nicht verfügbar. Bitte versuchen Sie ein anderes Bild.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Das In-App-Update wird für diese Installation nicht unterstützt.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Es läuft bereits ein Update.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Die Update-URL ist ungültig.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Das Update-Paket wurde für diese Version nicht gefunden.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Das Update-Paket enthält ungültige Integritätsinformationen.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Der aktuelle Corvantis-Ordner ist nicht beschreibbar. Verschieben Sie Corvantis an einen beschreibbaren Ort, starten Sie es mit ausreichenden Rechten oder laden Sie das Update herunter und installieren Sie es manuell.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Für das Update kann kein temporärer Ordner erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Das Update-Paket kann nicht auf dem Datenträger erstellt werden.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Nicht genügend freier Speicherplatz für das Update. Benötigt werden etwa %1 MB.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Der freie Speicherplatz für das Update kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Fehler beim Schreiben des Update-Pakets auf den Datenträger.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Update wird heruntergeladen... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Update wird heruntergeladen... %1 %</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Update konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Update wird überprüft...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Das Update-Installationsprogramm kann nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Das Update-Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Update wird installiert und Corvantis neu gestartet...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Das heruntergeladene Update-Paket kann nicht überprüft werden.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Das heruntergeladene Update-Paket hat die Integritätsprüfung nicht bestanden.</translation>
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
        <translation>%1 wird beendet...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Host folgen</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Verwendet die Einstellung des Duduveri-Hosts, ohne sie zu überschreiben.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Modus ohne Aktion</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Sendet den Modus ohne Aktion und behält die aktuelle Anzeigeanordnung bei.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Aktivierungsmodus</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Aktiviert die ausgewählte Anzeige für das Streaming.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Primärer Streaming-Modus</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Aktiviert die ausgewählte Anzeige und legt sie als primär fest.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Sekundärer Streaming-Modus</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Behält die aktuelle primäre Anzeige bei und verwendet die ausgewählte Anzeige als sekundäre.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Exklusiver Anzeige-Streaming-Modus</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Verwendet nur die ausgewählte Anzeige und deaktiviert alle anderen.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Verbindungs-IP wählen</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Typ: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Warnung: Diese Adresse wurde noch nicht durch Abfrage bestätigt.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>„Auto“ verwendet die Standard-Adressauswahl mit automatischem Fallback. Bei Auswahl einer bestimmten IP wird die Verbindung fest an diese Adresse gebunden.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Der Host antwortet nicht mehr (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Prüfen Sie, ob er eingeschaltet und mit dem Netzwerk verbunden ist, und starten Sie den Stream dann erneut.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Langsame Verbindung zum PC
Senken Sie die Bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Schlechte Verbindung zum PC</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Die Version von GeForce Experience auf %1 wird von diesem Build von Corvantis nicht unterstützt. Sie müssen Corvantis aktualisieren, um von %1 zu streamen.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Der gewählte Remotedesktop-Mausmodus kann in Spielen Probleme verursachen.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Die erzwungene Softwaredekodierung in Ihren Einstellungen kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredekodierung wird verwendet, da Sie AV1 ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Ihre Host-Software oder GPU unterstützt keine AV1-Kodierung.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredekodierung wird verwendet, da Sie HEVC ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Ihr Host-PC unterstützt keine HEVC-Kodierung.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredekodierung wird verwendet, da Sie H.264 ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Ihr Host-PC und Ihr Client-PC unterstützen nicht dieselben Videocodecs. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Die GPU Ihres Clients unterstützt keine H.264-Dekodierung. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR wird mit dem H.264-Codec nicht unterstützt.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Ihr Host-PC unterstützt kein HDR-Streaming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredekodierung wird verwendet, da Sie HDR ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Die GPU dieses PCs unterstützt keine AV1-Main10-Dekodierung für HDR-Streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Die GPU dieses PCs unterstützt keine HEVC-Main10-Dekodierung für HDR-Streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Die GPU dieses PCs unterstützt keine 10-Bit-HEVC- oder -AV1-Dekodierung für HDR-Streaming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Ihr Host-PC und Ihr Client-PC unterstützen nicht dieselben HDR-Videocodecs.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Ihr Host-PC unterstützt kein YUV-4:4:4-Streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Ihr Host-PC unterstützt kein YUV-4:4:4-Streaming mit dem gewählten Videocodec.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredekodierung wird verwendet, da Sie YUV 4:4:4 ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Die GPU dieses PCs unterstützt keine YUV-4:4:4-Dekodierung mit dem gewählten Videocodec.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Für 4K-Streaming ist GeForce Experience 3.0 oder höher erforderlich.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Die gewählte Surround-Einstellung wird vom aktuellen Audiogerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Audiogerät konnte nicht geöffnet werden. In dieser Sitzung ist kein Ton verfügbar.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Für ein angeschlossenes Gamepad gibt es keine Zuordnung, es kann nicht verwendet werden. Hilfe dazu finden Sie in der Corvantis-Hilfe.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Die GPU Ihres Host-PCs unterstützt kein Streaming mit Videoauflösungen über 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videoauflösungen über 4K werden vom H.264-Codec nicht unterstützt.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Ihre Codec-Auswahl und die erzwungene Hardwaredekodierung sind nicht kompatibel. Die GPU dieses PCs kann den gewählten Codec nicht dekodieren.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Die erzwungene Hardwaredekodierung ist nicht möglich, da die GPU dieses PCs keine Hardwaredekodierung unterstützt.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Physische DualSense-Haptik ist ausgewählt, aber es wurde noch kein aktiver vierkanaliger Audioendpunkt eines USB-DualSense gefunden. Corvantis prüft während dieses Streams weiter.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Der Host hat einen Fehler gemeldet: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Dateifreigabe des Hosts wird geprüft...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Die Dateifreigabe des Hosts ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Host-Dateien werden vorbereitet...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Die Dateifreigabe des Hosts ist nicht verfügbar. Neuer Versuch...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Neuer Versuch...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Die Host-Dateien konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Die Host-Dateien sind bereit.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Die Host-Dateien sind bereit, aber der Ordner wurde nicht geöffnet. Prüfen Sie %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Der Videodecoder kann nicht initialisiert werden. Bitte prüfen Sie Ihre Streaming-Einstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Verbindung unterbrochen. Verbindung wird wiederhergestellt... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Wieder verbunden</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Der Host-PC hat einen schwerwiegenden Fehler bei der Videokodierung gemeldet.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Versuchen Sie, den HDR-Modus zu deaktivieren, die Streaming-Auflösung zu ändern oder die Bildschirmauflösung Ihres Host-PCs anzupassen.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Beim Starten des Streams ist auf Ihrem Host-PC ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Stellen Sie sicher, dass auf Ihrem Host-PC keine DRM-geschützten Inhalte geöffnet sind. Sie können auch versuchen, Ihren Host-PC neu zu starten.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Ihre Netzwerkverbindung ist nicht leistungsfähig genug. Verringern Sie die Videobitrate in den Einstellungen oder verwenden Sie eine schnellere Verbindung.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Kein Video vom Host empfangen.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Überprüfen Sie Ihre Firewall und die Portweiterleitungsregeln für folgende Ports: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Verbindung beendet</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Keine freigegebenen Geräte</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 verfügbar</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Es wird bereits ein anderes USB-Gerät weitergeleitet.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Dieses USB-Gerät kann nicht weitergeleitet werden.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Die USB-Weiterleitung ist für diesen Host nicht verfügbar.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Unterstützung der USB-Weiterleitung auf dem Host wird geprüft</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Aktualisieren Sie Duduveri, um die automatische Einrichtung der USB-Weiterleitung zu nutzen.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Aktivieren Sie die USB-Weiterleitung in den Duduveri-Einstellungen und starten Sie den Host neu.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Die USB-Weiterleitung des Hosts ist nicht verfügbar. Überprüfen Sie Treiber und Einstellungen.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Die USB-Weiterleitung des Hosts konnte nicht geprüft werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-Tunnel verbunden. Prüfen Sie die Verfügbarkeit des Geräts auf dem Host.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Wird gelöst</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 läuft nicht mehr auf dem Host.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Starte sie in der App-Liste des Hosts erneut, um weiter zu streamen.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Host-Dateien werden aktualisiert...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Für diesen Stream aus</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Das Mikrofon ist für diesen Stream aus. Schalte „Mikrofon-Streaming aktivieren“ in den Einstellungen ein und starte den Stream neu.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Das Mikrofon konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Problem mit der Einstellungsdatei %1: %2. Vor dem Überschreiben konnte keine Kopie von ihr angelegt werden.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Problem mit der Einstellungsdatei %1: %2. Eine Kopie ihres bisherigen Zustands wurde als %3 gesichert.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>enthält ein unlesbares Client-Zertifikat oder einen unlesbaren Client-Schlüssel</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>bricht mitten in der Host-Liste ab</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>enthielt den Host „%1“ ohne uuid, der sich damit keinem Host zuordnen lässt; er wurde weggelassen, koppeln Sie diesen Host erneut</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>enthielt einen zweiten Host mit der uuid %1; er wurde weggelassen</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>enthielt ein unlesbares Zertifikat des Hosts „%1“; koppeln Sie diesen Host erneut</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>konnte nicht ausgewertet werden</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>enthielt eine beschädigte Sicherung der Hostliste, in der das Zertifikat des Hosts „%1“ fehlte; es wurde aus der Liste übernommen</translation>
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
        <translation>Anzeige-Einstellungen</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-Einstellungen</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Host-Einstellungen</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Eingabe-Einstellungen</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Gamepad-Einstellungen</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Peripherie-Einstellungen</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Kompatibilität und Diagnose</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen-Ökosystem</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 wird fortgesetzt...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 wird gestartet...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Start von %1 fehlgeschlagen: Fehler %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Prüfen Sie Ihre Firewall und die Portweiterleitungsregeln für folgende Ports: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Die Internetverbindung dieses PCs blockiert Corvantis. Streaming über das Internet funktioniert in diesem Netzwerk möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Drücken Sie %1, um die Sitzung zu trennen</translation>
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
        <translation>USB-Weiterleitung erfordert Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Die Konfiguration des USB-Tunnels ist unvollständig.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Der USB-Tunnel läuft bereits.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Koppeln Sie diesen Host, bevor Sie USB-Geräte weiterleiten.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Das Zertifikat des Hosts wurde abgelehnt: unerwartetes Zertifikat</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Das Zertifikat des Hosts wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Der Host hat eine ungültige USB-Tunnel-Antwort gesendet.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Der Host konnte die USB-Weiterleitung nicht starten.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Der Host konnte die USB-Weiterleitung nicht starten: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Der USB-Tunnel wurde geschlossen, bevor die Verbindung bereit war.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Die Verbindung zum lokalen USB-Dienst ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Die Verbindung zum Host wurde unterbrochen: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Zeitüberschreitung bei der Verbindung des USB-Tunnels.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win ist nicht installiert.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>„usbipd state“ fehlgeschlagen (Exit-Code %1). Erfordert usbipd-win 2.2.0 oder neuer.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Die Ausgabe von „usbipd state“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd konnte nicht gestartet werden. Erfordert usbipd-win 2.2.0 oder neuer.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Freigabe angefordert. Geräteliste wird aktualisiert…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Beenden der Freigabe angefordert. Geräteliste wird aktualisiert…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Die Rechteerhöhung wurde abgebrochen oder ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB-Geräte freigeben</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Gerät geändert – lösen und erneut freigeben</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Von macOS verwendet</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nicht freigegeben</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Öffnen Sie während eines Streams „USB-Geräte“ im Overlay und wählen Sie dieses Gerät, um die Weiterleitung zu aktivieren.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Wenn die Freigabe gelingt, öffnen Sie „USB-Geräte“ im Overlay und wählen Sie dieses Gerät, um die Weiterleitung zu aktivieren.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Ein freigegebenes Gerät wird vom Weiterleitungsdienst übernommen und ist auf diesem Computer nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Um ein Gerät während eines Streams zurückzuholen, lösen Sie es im Menü „USB-Geräte“ des Stream-Overlays oder beenden Sie den Stream. Die Freigabe wird von Corvantis gespeichert und erfordert keine Administratorbestätigung.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Beenden Sie die Freigabe, um es lokal wieder zu nutzen. Die Freigabe übernimmt das Gerät und fragt nach einer Administratorbestätigung; die Berechtigung wird einige Minuten gespeichert.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Beenden Sie die Freigabe, um es wieder zu nutzen. Die Freigabe erfordert eine Administratorbestätigung, einmal pro Gerät.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Keine USB-Geräte gefunden.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Freigeben</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Der usbipd-Dienst läuft nicht. Starten Sie den Dienst und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Der USB-Weiterleitungstreiber läuft nicht. Starten Sie VBoxUSBMon als Administrator oder starten Sie Windows neu.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Lokaler USB-Dienst und -Treiber konnten nicht überprüft werden. Prüfen Sie die usbipd-win-Installation.</translation>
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
        <translation>Treten Sie unserer Community-Chatgruppe bei</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>PC manuell hinzufügen</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Update für Corvantis verfügbar: Version %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Update wird vorbereitet...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Verbindungs-IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Diese Version von Corvantis ist nicht für Ihren PC optimiert. Bitte laden Sie die Version „%1“ von Corvantis herunter, um die beste Streaming-Leistung zu erhalten.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis hat keinen funktionierenden hardwarebeschleunigten Videodecoder gefunden. Die Streaming-Leistung kann in dieser Konfiguration stark beeinträchtigt sein.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um mehr über die Lösung dieses Problems zu erfahren.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hardwarebeschleunigung funktioniert unter XWayland nicht. Die weitere Nutzung von XWayland kann zu schlechter Streaming-Leistung führen. Starten Sie mit QT_QPA_PLATFORM=wayland oder wechseln Sie zu X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um weitere Informationen zu erhalten.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis hat Gamepads ohne Zuordnung erkannt:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um zu erfahren, wie Sie Ihre Gamepads zuordnen.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie Corvantis wirklich beenden?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Geben Sie die IP-Adresse Ihres Host-PCs ein:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Kein eigener Host-PC?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 vermietet Cloud-Hosts, die sofort zum Streamen bereit sind.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
</TS>
