<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Impossible de rechercher les mises à jour.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Mise à jour disponible : version %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Vous utilisez la dernière version.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Communauté open source Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen a rassemblé une large communauté d&apos;utilisateurs et entretient un dialogue approfondi avec nombre d&apos;entre eux. Guidée par ces nombreux retours issus de l&apos;usage réel, la communauté a acquis une compréhension systématique du réseau et du streaming, et a construit une solution complète, sans cesse améliorée, couvrant la vidéo, l&apos;audio, le tactile, les manettes, le réseau et l&apos;usage multi-appareils. L&apos;écosystème couvre les PC de bureau, les consoles portables Android et Windows, les téléviseurs et boîtiers TV, les projecteurs, les casques VR et plus encore, et vise une expérience de streaming plus élégante et sans compromis pour le jeu, les médias, la création et la collaboration à distance.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Chaîne vidéo</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Groupe de discussion</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Mentions tierces</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Ce produit utilise usbipkit (%1), sous licence LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri est le serveur de streaming central de l&apos;écosystème Harrowfen ; il s&apos;installe sur l&apos;appareil contrôlé. Il relie les clients Harrowfen à une grande variété d&apos;appareils pour offrir des capacités de streaming plus poussées pour le jeu, la création, les médias, le contrôle à distance et plus encore.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visiter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Image et streaming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Technologie de capture maison</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC amélioré</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Encodage AMD amélioré</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Encodage par tranches</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Mode faible latence</translation>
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
        <translation>Saisie et interaction</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Tactile natif</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Stylet natif</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Pavé tactile de précision</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Souris virtuelle</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Manette DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Retour haptique HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Audio et collaboration</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Audio immersif</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Haptique audio</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Microphone distant</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synchro du presse-papiers</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Partage de dossiers</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Les applications clientes servent à piloter le serveur de streaming.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Liens amis</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Un client Android enrichi par la communauté, avec une approche différente de la saisie mobile, de la prise en charge des manettes et de l&apos;interface.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Le premier client Corvantis conçu pour HarmonyOS NEXT, pionnier de Corvantis sur HarmonyOS et compatible avec l&apos;écosystème Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Un outil de réseau virtuel qui relie les clients Corvantis aux serveurs Duduveri via Internet lorsqu&apos;ils ne sont pas sur le même réseau local.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Aucun navigateur externe n&apos;est disponible.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Réseau distant</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Réseau IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Autre réseau</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (par défaut)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Sélection automatique avec repli</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Lancement direct</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Reprendre le jeu</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Lancer le jeu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Lancement direct</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Lance cette application dès que l&apos;hôte est sélectionné, sans passer par la grille des applications.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Masquer le jeu</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Masque ce jeu dans la grille des applications. Pour accéder aux jeux masqués, faites un clic droit sur l&apos;hôte et choisissez %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Reprendre le jeu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Quitter le jeu</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Aucune application</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Cet ordinateur ne semble avoir aucune application, ou certaines applications sont masquées</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Sélectionnez l&apos;adresse IP pour vous connecter à ce PC :</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Voulez-vous vraiment quitter %1 ? Toute progression non enregistrée sera perdue.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Choisir l&apos;écran :</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Écran VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Mode de combinaison d&apos;écrans :</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Aucun arrière-plan</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Choisir un style d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Choisissez le style des arrière-plans aléatoires affichés sur la liste des ordinateurs. Vous pouvez le modifier à tout moment dans les paramètres du logiciel.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Décider plus tard</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Des valeurs trop élevées pour votre PC ou votre connexion réseau peuvent provoquer du lag, des saccades ou des erreurs.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Résolution et FPS</translation>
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
        <translation>Native (hors encoche)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Les résolutions personnalisées ne sont pas officiellement prises en charge par GeForce Experience : la résolution de l&apos;écran de l&apos;hôte ne sera pas modifiée. Vous devrez la régler manuellement en jeu.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Les résolutions non prises en charge par votre client ou votre PC hôte peuvent provoquer des erreurs de streaming.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Saisissez une résolution personnalisée :</translation>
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
        <translation>Personnalisée (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Saisissez une fréquence d&apos;images personnalisée :</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Réseau et stabilité</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Ces paramètres s&apos;appliquent au prochain streaming. L&apos;ajustement du débit et la protection contre la perte de paquets peuvent être utilisés séparément.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Ajuster le débit automatiquement (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Permet à un hôte Duduveri compatible de réduire le débit vidéo lorsque le réseau est saturé, jusqu&apos;à la limite ci-dessous.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limite du débit vidéo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Le débit vidéo maximal que l&apos;ABR peut choisir. La FEC consomme de la bande passante supplémentaire.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Réduisez le débit sur les connexions lentes. Augmentez-le pour améliorer la qualité d&apos;image.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Le débit recommandé suit la résolution et la fréquence d&apos;images. Si vous saisissez une valeur, elle reste fixe.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>La valeur choisie est conservée lorsque la résolution ou la fréquence d&apos;images change.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Utiliser le débit recommandé (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Protection contre la perte de paquets (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Utilise les paramètres FEC de l&apos;hôte. Nécessite un hôte compatible ; sinon, son comportement par défaut s&apos;applique.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Demande à un hôte compatible de choisir la redondance d&apos;après les retours du réseau. Sinon, son comportement par défaut s&apos;applique.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Votre pourcentage fixe prime sur les paramètres FEC de l&apos;hôte. 0 % désactive la FEC ; des valeurs plus élevées ajoutent davantage de bande passante par rapport aux données vidéo. Nécessite un hôte compatible.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Réglage de l&apos;hôte</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Pourcentage FEC fixe</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Améliorations</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Amélioration vidéo par IA (non prise en charge par le GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Amélioration vidéo par IA (expérimental)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Amélioration vidéo par IA</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Améliore la qualité vidéo grâce aux capacités d&apos;amélioration par IA du GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Cette fonction met à l&apos;échelle, réduit les artefacts de compression et améliore la netteté du contenu diffusé.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Le cas échéant, vérifiez que les réglages appropriés (par ex. RTX Video Enhancement) sont activés dans la configuration du pilote de votre GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>Le rendu HDR pose divers problèmes selon le GPU utilisé ; nous y travaillons, mais nous conseillons pour l&apos;instant d&apos;utiliser le mode non HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Sur un ordinateur portable sur batterie, cette fonction peut décharger fortement la batterie.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Échelle de résolution du streaming</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Effectue le rendu du streaming sous la résolution choisie et l&apos;agrandit sur le client.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Valeurs pour le streaming à distance</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Utilisées à la place des valeurs ci-dessus lors d&apos;un streaming via Internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Résolution à distance</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Fréquence d&apos;images à distance</translation>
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
        <translation>L&apos;identité de %1 a changé depuis l&apos;association : il a été réinstallé, ou un autre ordinateur répond à son adresse. Une nouvelle association fera confiance à sa nouvelle identité.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>L&apos;ordinateur %1 n&apos;est pas associé. Ouvrez Corvantis pour l&apos;associer avant de récupérer la liste des jeux.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connexion au PC en cours...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Association... Saisissez « %1 » sur %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Association réussie</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 est déjà associé</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>L&apos;ordinateur %1 n&apos;est pas associé. Ouvrez Corvantis pour l&apos;associer avant de lancer le streaming.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Impossible de quitter l&apos;application, raison : %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connexion au PC en cours...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Fermeture de l&apos;application...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>L&apos;ordinateur %1 n&apos;est pas associé. Ouvrez Corvantis pour l&apos;associer avant de lancer le streaming.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Impossible de quitter l&apos;application, raison : %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Application %1 introuvable</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connexion au PC en cours...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Chargement de la liste des applications...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Voulez-vous vraiment quitter %1 ? Toute progression non enregistrée sera perdue.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Avis sur l&apos;open source et la compatibilité</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Nous savons que l&apos;open source n&apos;est pas facile. Chaque fonctionnalité, chaque test, chaque réponse et chaque mise à jour de maintenance coûte du temps et des efforts à de vraies personnes. Harrowfen suit la GPLv3 pour que chaque utilisateur puisse obtenir le code source, comprendre le logiciel, le modifier librement et transmettre ces libertés.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Liberté et responsabilité</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Conservez les mentions originales de droits d&apos;auteur et de licence.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Indiquez clairement ce que vous avez modifié.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Lorsque vous distribuez des versions modifiées ou binaires, fournissez le code source correspondant comme l&apos;exige la GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>N&apos;imposez pas de conditions supplémentaires qui restreignent l&apos;utilisation, l&apos;étude, la modification ou la redistribution en aval.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Nous ne cautionnerons pas les violations</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Pour les logiciels dont la violation de la GPL est avérée et dont les distributeurs refusent de corriger la violation, Harrowfen ne fournira ni travail de compatibilité dédié, ni recommandation, ni promotion, ni intégration.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Il ne s&apos;agit pas de créer un conflit. Cela protège le travail des contributeurs et le droit de chaque utilisateur d&apos;obtenir, d&apos;examiner et de modifier le code source.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Si l&apos;autorisation, la disponibilité du code source ou le statut de licence d&apos;un projet ne peuvent pas encore être vérifiés, la communauté restera prudente et accueillera volontiers les éclaircissements de ses développeurs. Nous ne qualifierons pas un projet de contrefaisant sans preuve.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Charte de la communauté</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Dans les espaces de la communauté Harrowfen, il est interdit d&apos;utiliser ce logiciel pour des activités illégales, la triche dans les jeux, le développement ou la distribution de logiciels de triche, ou tout comportement portant atteinte aux droits d&apos;autrui ; ces usages ne recevront aucun soutien de la communauté.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respectez les licences open source et les droits d&apos;auteur des auteurs originaux.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Ne faites pas la promotion, dans la communauté, de logiciels présentant des violations de licence avérées et non résolues.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Lorsque vous partagez un logiciel, indiquez si possible la source du projet et les informations de licence.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Utilisez, améliorez et soutenez des alternatives réellement libres et open source.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Si le statut de licence d&apos;un programme n&apos;est pas clair, interrogez la communauté avant d&apos;en faire la promotion.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Un dernier mot</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>La liberté du logiciel ne se maintient pas d&apos;elle-même. Elle vit grâce à la persévérance de chaque développeur et au choix de chaque utilisateur de la respecter et de la protéger. Merci de contribuer à garder la communauté open source libre, transparente et accueillante, et de respecter les personnes qui la construisent.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Les mainteneurs de la communauté open source Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>« %1 » n&apos;est pas une adresse d&apos;hôte.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Échec de l&apos;association. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>L&apos;hôte n&apos;est plus connu.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Non communiqué</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Adresse active : %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID : %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Nom d&apos;association : %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Adresse locale : %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Adresse distante : %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Adresse IPv6 : %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Adresse manuelle : %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Adresse MAC : %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>État d&apos;association : %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID du jeu en cours : %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Port HTTPS : %1</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Le plein écran offre généralement les meilleures performances, mais le mode fenêtré sans bordure peut mieux fonctionner avec des fonctions comme les Spaces de macOS, Alt+Tab, les outils de capture d&apos;écran, les superpositions à l&apos;écran, etc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Fenêtré sans bordure</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recommandé)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Étirer l&apos;affichage</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignore les rapports d&apos;aspect du client et du PC hôte, ce qui est nécessaire pour afficher des signaux 3D Half-SBS (Side-By-Side) sur des appareils AR/XR qui ne prennent en charge que le Full-SBS (généralement 1920x1080 par œil, soit une résolution totale de 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Désactiver la V-Sync permet une latence de rendu inférieure à une image, mais peut provoquer un déchirement visible</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Régulation des images</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>La régulation des images réduit les micro-saccades en retardant les images qui arrivent trop tôt</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Activez la V-Sync pour utiliser la régulation des images.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Activer le HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Le streaming prendra en charge le HDR, mais certains jeux peuvent nécessiter un écran HDR sur votre PC hôte pour activer le mode HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Le streaming HDR n&apos;est pas pris en charge sur ce PC.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Format HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) est le format HDR standard. HLG offre une meilleure compatibilité avec les écrans SDR lorsque le HDR n&apos;est pas actif sur l&apos;hôte.</translation>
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
        <translation>Corvantis Rq pour HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Le client de bureau multiplateforme de Harrowfen pour Windows, Linux, macOS et Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Le client Android de Harrowfen pour téléphones, tablettes, téléviseurs, autoradios et casques Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Le client HarmonyOS NEXT natif de Harrowfen pour téléphones, tablettes et appareils 2-en-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Client Quillmere pour iPhone et iPad, pensé pour le tactile et adapté aux manettes</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Le client macOS natif de Harrowfen, avec HDR, audio, presse-papiers et saisie améliorés</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Téléphone Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tablette Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / boîtier TV</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Autoradio Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Téléphone HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tablette HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-en-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR avancé</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Débit intelligent</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Collaboration sur le bureau</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Haptique DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Synchro d&apos;image précise</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Haptique audio</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Super menu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Tactile natif</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Stylet natif</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Microphone distant</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Visée gyroscopique</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Interface tactile</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Adapté aux manettes</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgets pendant le streaming</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Amélioration d&apos;image</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Audio immersif</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Synchro du presse-papiers</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Saisie à faible latence</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visiter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Plateformes prises en charge</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Fonctionnalités phares</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Liens officiels</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>À propos de la communauté open source Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Construit autour de</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>pour associer streaming à faible latence, synchronisation précise et rendu HDR complet.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Réunit</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>en un seul chemin de saisie pour le jeu, la création et le contrôle à distance.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Rassemble</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>pour étendre le streaming du divertissement à la création et à la collaboration.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts dans l&apos;Explorateur.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Les fichiers de l&apos;hôte ne sont pas montés pour cette session.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Impossible d&apos;ouvrir les fichiers de l&apos;hôte dans l&apos;Explorateur.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>La fonction de mappage de fichiers n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ID d&apos;élément VFS de mappage de fichiers non valide : %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts. Certains éléments volumineux ou trop profonds ont été ignorés.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts dans l&apos;Explorateur. Certains éléments volumineux ou trop profonds ont été ignorés.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Les fichiers de l&apos;hôte ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Impossible d&apos;actualiser l&apos;instantané local des fichiers de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Impossible de créer l&apos;instantané local des fichiers de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Impossible de copier les fichiers de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Impossible d&apos;écrire le fichier local : %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Le navigateur de fichiers de l&apos;hôte intégré à Corvantis n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Les fichiers de l&apos;hôte ne peuvent pas être montés sans session active avec l&apos;hôte.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Les fichiers de l&apos;hôte ne peuvent pas être montés, car l&apos;arborescence distante n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Aucun fournisseur de montage des fichiers de l&apos;hôte n&apos;est disponible.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Le client du protocole de mappage de fichiers n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Dossier partagé introuvable</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Élément distant introuvable</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Impossible d&apos;ouvrir un dossier en lecture</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Le descripteur de lecture n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Impossible de lire un dossier</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Impossible d&apos;ouvrir le dossier des fichiers de l&apos;hôte.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>La réponse de capacité n&apos;était pas du JSON valide : %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Adresse de l&apos;hôte, port HTTPS, certificat ou UUID manquant</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Délai dépassé lors de la récupération de la capacité de mappage de fichiers</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>La réponse de capacité de mappage de fichiers est trop grande</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Le certificat de l&apos;hôte ne correspond pas (mappage de fichiers)</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Les redirections de capacité de mappage de fichiers ne sont pas autorisées</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>La requête de capacité a échoué avec HTTP %1 : %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>La mise à niveau WebSocket du mappage de fichiers a été refusée : %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>L&apos;en-tête d&apos;acceptation WebSocket du mappage de fichiers n&apos;est pas valide</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>La réponse de mise à niveau WebSocket du mappage de fichiers est trop grande</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Délai dépassé en attendant la mise à niveau WebSocket du mappage de fichiers</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>La fonction de mappage de fichiers n&apos;est pas disponible : ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>L&apos;URL de session du mappage de fichiers n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Délai dépassé lors de l&apos;ouverture de la connexion TLS du mappage de fichiers</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Échec de l&apos;envoi de la requête de mise à niveau WebSocket du mappage de fichiers</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>La session WebSocket du mappage de fichiers n&apos;est pas connectée</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Échec de l&apos;envoi du message WebSocket du mappage de fichiers</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Un RPC de mappage de fichiers est déjà en cours</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>L&apos;ID de réponse RPC du mappage de fichiers ne correspond pas à la requête</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Réponse RPC de mappage de fichiers inattendue : %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>Le RPC de mappage de fichiers a renvoyé une erreur</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Indicateurs de trame WebSocket non pris en charge</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Trame WebSocket masquée reçue de l&apos;hôte</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Opcode WebSocket inattendu %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Longueur de trame WebSocket non valide</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Trame WebSocket trop grande</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Trame de contrôle WebSocket non valide</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket fermé par l&apos;hôte</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Message WebSocket trop grand</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Trame de texte WebSocket inattendue</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Trame de continuation WebSocket inattendue</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Le texte WebSocket n&apos;était pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Délai dépassé en attendant une trame WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Échec de l&apos;envoi du pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>La réponse WebSocket n&apos;était pas du JSON valide : %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Réponse de test de mappage de fichiers inattendue : hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Aucun dossier de l&apos;hôte n&apos;est partagé. Sur le PC hôte, cliquez avec le bouton droit sur un dossier et partagez-le avec Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Le partage de fichiers de l&apos;hôte est activé, mais pas encore prêt.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Le partage de fichiers de l&apos;hôte attend un jeton de session. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non partagé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Impossible de vérifier le partage de fichiers de l&apos;hôte : %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts. Les dossiers partagés sont en lecture seule dans cette session.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Impossible d&apos;ouvrir les fichiers de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Impossible de se connecter aux fichiers de l&apos;hôte : %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Impossible de lister la racine des fichiers de l&apos;hôte : %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Impossible de préparer les fichiers de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Cet hôte ne propose pas le partage de fichiers.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Clavier à l&apos;écran</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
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
        <translation>Profil de luminosité HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Contrôle les métadonnées d&apos;affichage utilisées par l&apos;écran virtuel de Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR actif</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Activez le HDR pour l&apos;utiliser</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Valeurs par défaut de l&apos;hôte</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Détecter l&apos;écran du client automatiquement</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Régler la luminosité manuellement</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Aucune valeur de luminosité n&apos;est envoyée. Tolvane Duduveri utilisera ses valeurs configurées par défaut.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>L&apos;écran HDR est détecté au démarrage du streaming. La détection automatique est actuellement disponible sous Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Utilisez des valeurs calibrées lorsque la détection de l&apos;écran n&apos;est pas disponible ou renvoie des métadonnées inexactes.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Luminosité maximale</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Luminosité minimale</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Luminosité plein écran</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Plage de luminance HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Échelle PQ perceptuelle · faites glisser les repères pour ajuster. Les positions indiquent les niveaux du signal HDR, pas la luminosité réelle de l&apos;écran.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Blanc SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Limite PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Saisissez les valeurs dans cet ordre : minimale ≤ plein écran ≤ luminosité maximale.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR non pris en charge</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Voir toutes les applications</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>État du PC : %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Choisir l&apos;IP de connexion</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Réveiller le PC</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Tester le réseau</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Renommer le PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Supprimer le PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Seuls les fichiers image locaux peuvent servir d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Le fichier image sélectionné n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Format d&apos;image non pris en charge</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Impossible de décoder l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL d&apos;image d&apos;arrière-plan non valide</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>L&apos;image d&apos;arrière-plan dépasse 20 Mio</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Le serveur d&apos;arrière-plans a renvoyé une réponse vide</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Impossible de charger l&apos;image d&apos;arrière-plan. Veuillez essayer une autre image.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Impossible de décoder l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>L&apos;image d&apos;arrière-plan n&apos;est plus disponible. Actualisez-la et réessayez.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Impossible de créer le dossier d&apos;exportation des arrière-plans</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatique (recommandé)</translation>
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
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configuration audio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Son surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Son surround 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Son surround 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Couper les haut-parleurs du PC hôte pendant le streaming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Vous devez redémarrer tout jeu en cours pour que ce paramètre prenne effet</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Couper le son du streaming lorsque Corvantis n&apos;est pas la fenêtre active</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Coupe le son de Corvantis lorsque vous quittez le streaming avec Alt+Tab ou cliquez sur une autre fenêtre.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Activer le streaming du microphone (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Mode de combinaison d&apos;écrans</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Contrôle de l&apos;affichage Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Paramètres de l&apos;hôte</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimiser les paramètres du jeu pour le streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Quitter l&apos;application sur le PC hôte à la fin du streaming</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Cela fermera l&apos;application ou le jeu diffusé lorsque vous mettrez fin au streaming. Toute progression non enregistrée sera perdue !</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Choisir une image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Paramètres du logiciel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Mode d&apos;affichage de la fenêtre</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Choisissez comment Corvantis s&apos;ouvre au démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Agrandi</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Mémoriser la position et la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Rétablit la position et la taille précédentes de la fenêtre au prochain démarrage de Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Choisissez l&apos;arrière-plan affiché sur la liste des ordinateurs et les pages d&apos;applications partagées.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Source de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Choisissez la photographie, l&apos;anime, une API personnalisée, une image locale ou aucun arrière-plan.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Photographie (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>API personnalisée</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Image locale</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Aucun arrière-plan</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Opacité du voile d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Règle l&apos;opacité du voile sombre sur les images d&apos;arrière-plan. 0 % laisse l&apos;image claire ; 100 % la rend entièrement sombre.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API d&apos;images d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Saisissez une API d&apos;images ou l&apos;URL directe d&apos;une image. Laisser le champ vide rétablit la photographie.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Image d&apos;arrière-plan locale</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Choisissez une image JPG, PNG, WebP ou BMP. Vous pouvez aussi faire glisser une image sur la liste des ordinateurs pour remplacer l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Rétablir l&apos;arrière-plan par défaut</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Efface l&apos;API personnalisée et l&apos;image locale, puis revient à la photographie.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Notifications et intégrations</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Afficher les avertissements de qualité de connexion</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Afficher les avertissements de configuration</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Intégration Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Affiche dans votre statut Discord le nom du jeu que vous diffusez.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Garder l&apos;écran allumé pendant le streaming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Empêche l&apos;économiseur d&apos;écran de démarrer et l&apos;écran de se mettre en veille pendant le streaming.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Recherche les nouvelles versions de Corvantis au démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimiser la souris pour le bureau à distance plutôt que pour les jeux</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Permet un contrôle fluide de la souris sans capturer le curseur du client. Idéal pour le bureau à distance, mais ne fonctionne pas dans la plupart des jeux.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Vous pouvez basculer cette option pendant le streaming avec Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>REMARQUE : en raison d&apos;un bogue de GeForce Experience, cette option peut mal fonctionner si votre PC hôte a plusieurs écrans.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Afficher le curseur local</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Rend le curseur de la souris du client visible dans le streaming.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Vous pouvez basculer cette option pendant le streaming avec Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Inverser les boutons gauche et droit de la souris</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Inverser les touches Alt et Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inverser le sens de défilement de la souris</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Capturer les raccourcis clavier système</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Permet de capturer les raccourcis clavier du système, comme Alt+Tab, qui seraient normalement gérés par le système du client pendant le streaming.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>REMARQUE : certains raccourcis clavier comme Ctrl+Alt+Del sous Windows ne peuvent être interceptés par aucune application, y compris Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Mode de capture</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Choisissez quand les raccourcis clavier système sont capturés.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>en plein écran</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Saisie tactile</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Utiliser l&apos;écran tactile comme pavé tactile virtuel</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Si l&apos;option est cochée, l&apos;écran tactile fonctionne comme un pavé tactile. Sinon, il contrôle directement le pointeur de la souris.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Utiliser le pavé tactile de précision si disponible</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Envoie les contacts multipoints natifs du pavé tactile aux hôtes Duduveri compatibles. Les appareils et hôtes non pris en charge se rabattent sur la saisie par pointeur. Les changements s&apos;appliquent au prochain streaming.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Haptique DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Envoie le PCM d&apos;origine aux canaux 3 et 4 d&apos;une DualSense connectée en USB. Le périphérique audio est vérifié avant la connexion. Les changements s&apos;appliquent au prochain streaming.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Reçoit un signal haptique analysé et compact et le restitue via les moteurs de vibration de la manette connectée. Les changements s&apos;appliquent au prochain streaming.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense physique (haptique HD native)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense simulée (vibration analysée)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Paramètres des manettes</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Inverser les boutons A/B et X/Y des manettes</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Passe les manettes à une disposition des boutons de style Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Zone morte du joystick</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignore les inclinaisons du stick inférieures à ce pourcentage, par ex. pour compenser un stick qui dérive. 0 % transmet le stick sans modification.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forcer la manette n° 1 toujours connectée</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Force une manette à rester toujours connectée à l&apos;hôte, même si aucune manette n&apos;est réellement connectée à ce PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>N&apos;activez cette option que pour diffuser un jeu qui ne gère pas les manettes connectées après son démarrage.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Contrôler la souris avec la manette en maintenant le bouton « %1 »</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Si cette option est désactivée, maintenir %1 ouvre à la place le menu superposé.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Traiter les entrées des manettes lorsque Corvantis est en arrière-plan</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permet à Corvantis de capturer les entrées des manettes même si sa fenêtre n&apos;a pas le focus</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Combinaison pour quitter (manette)</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Par défaut)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Choisissez la combinaison de boutons qui quitte le streaming. Utilisez une autre combinaison si celle par défaut ne fonctionne pas sur votre appareil.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Pipeline vidéo</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Décodeur vidéo</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forcer le décodage logiciel</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forcer le décodage matériel</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Moteur de rendu</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Activer YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Idéal pour le bureau et les jeux riches en texte, mais déconseillé pour les jeux rapides.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Trouver automatiquement les PC du réseau local (recommandé)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Détecter automatiquement les connexions bloquées (recommandé)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Afficher les statistiques de performances pendant le streaming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Affiche en temps réel les performances du streaming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Vous pouvez l&apos;activer ou le désactiver à tout moment pendant le streaming avec %1 ou %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>La superposition des performances n&apos;est pas prise en charge sur Steam Link ni sur Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Position du menu superposé</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Avec une manette connectée, maintenir %1 ouvre aussi le menu tant que cette option n&apos;est pas sur Désactivé (la souris manette doit être désactivée).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bord supérieur</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Bouton flottant (par défaut)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Périphérique de capture audio manquant. Réinstaller GeForce Experience devrait résoudre cette erreur.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Pas de clavier ? Appuyez sur %1 pour ouvrir le clavier à l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Menu superposé</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Position du menu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Fichiers de l&apos;hôte</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Périphériques USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Activer le périphérique</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Souris manette</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Quitter Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Statistiques de performances</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Mode souris</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Afficher/masquer le curseur</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Libérer la souris</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Coller le presse-papiers</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Confiner le pointeur</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bord supérieur</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Bouton flottant</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Aucun périphérique trouvé</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Connexion — sélectionner pour annuler</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Connecté — sélectionner pour libérer</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Libération</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Sélectionner pour activer</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>L&apos;identité du client n&apos;a pas pu être enregistrée dans %1 ; association annulée</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>La liste des hôtes n&apos;a pas pu être enregistrée dans %1 : le fichier n&apos;est pas accessible en écriture ; association annulée</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Associé à %1, mais la liste des hôtes n&apos;a pas pu être enregistrée dans %2 ; le client ne connaîtra pas l&apos;association</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Ordinateurs</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Impossible de se connecter au PC indiqué.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connexion Internet de ce PC bloque Corvantis. Le streaming via Internet risque de ne pas fonctionner sur ce réseau.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Cliquez sur le bouton Aide pour connaître les solutions possibles.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Impossible d&apos;ouvrir la liste des applications de %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Aucune adresse IP de connexion n&apos;est disponible pour %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Choisissez l&apos;adresse IP pour vous connecter à %1 :</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>La version de GeForce Experience sur %1 n&apos;est pas prise en charge par cette version de Corvantis. Vous devez mettre à jour Corvantis pour diffuser depuis %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Aucun ordinateur</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>La détection automatique des PC est désactivée. Ajoutez votre PC manuellement.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Recherche d&apos;hôtes compatibles sur votre réseau local...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>La détection automatique des PC n&apos;est pas disponible ici. Ajoutez votre PC par son adresse avec le bouton Ajouter un PC (+) en haut à droite.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Saisissez %1 sur votre PC hôte. Cette fenêtre se fermera une fois l&apos;association terminée.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Si votre PC hôte exécute Duduveri, ouvrez l&apos;interface web de Duduveri pour saisir le code PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Le test réseau n&apos;a pas pu être effectué, car aucun des serveurs de test de connexion de Corvantis n&apos;était joignable depuis ce PC. Vérifiez votre connexion Internet ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Ce réseau ne semble pas bloquer Corvantis. Si vous avez encore des problèmes de connexion, vérifiez les paramètres du pare-feu de votre PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Si vous essayez de diffuser via Internet, installez Corvantis Internet Hosting Tool sur votre PC de jeu et lancez l&apos;Internet Streaming Tester inclus pour vérifier la connexion Internet de votre PC de jeu.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connexion réseau actuelle de votre PC semble bloquer Corvantis. Le streaming via Internet risque de ne pas fonctionner sur ce réseau.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Les ports réseau suivants étaient bloqués :</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis teste votre connexion réseau pour déterminer si des ports nécessaires sont bloqués.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Cela peut prendre quelques secondes…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Saisissez le nouveau nom de ce PC :</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Impossible de changer l&apos;IP de connexion de %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>La photographie a été rétablie.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>L&apos;arrière-plan local n&apos;a pas pu être chargé. La photographie a été rétablie.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Déposez une seule image locale à la fois.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Déposer pour définir le fond d&apos;écran</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Enregistrer le fond d&apos;écran</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Actualiser le fond d&apos;écran</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Veuillez attendre au moins 10 secondes entre deux actualisations.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Images Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Image enregistrée dans : %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Échec de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Résultat de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 n&apos;a pas pu être ajouté : %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>sa réponse n&apos;a pas pu être interprétée comme celle d&apos;un hôte</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>il n&apos;a envoyé aucun identifiant unique et ne peut donc pas être distingué des autres hôtes</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Le code PIN du PC ne correspond pas. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Impossible d&apos;associer tant qu&apos;une session précédente est encore en cours sur le PC hôte. Quittez les jeux en cours ou redémarrez le PC hôte, puis réessayez l&apos;association.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Échec de l&apos;association. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Une autre tentative d&apos;association est déjà en cours.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience a renvoyé une erreur : %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Le jeu en cours n&apos;a pas été lancé par ce PC. Vous devez quitter le jeu manuellement sur le PC hôte ou utiliser l&apos;appareil qui l&apos;a lancé.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Aucun navigateur externe n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Vérification de l&apos;environnement…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Le module noyau USB/IP n&apos;est pas chargé. Corvantis le charge automatiquement lorsque vous partagez un périphérique.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Le pilote USB n&apos;est pas en cours d&apos;exécution. Démarrez VBoxUSBMon en tant qu&apos;administrateur ou redémarrez Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Impossible de vérifier le service de partage USB intégré. Réinstallez Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Impossible de vérifier l&apos;environnement de partage USB. Vérifiez l&apos;installation d&apos;usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Impossible de vérifier le service et le pilote USB. Vérifiez l&apos;installation d&apos;usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Prêt</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Service en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Installé (v%1). Le démon usbipd n&apos;est pas en cours d&apos;exécution ; Corvantis le démarre lorsque vous partagez un périphérique.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Installé (v%1). Le service usbipd n&apos;est pas en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Le service de partage USB intégré est manquant. Réinstallez Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Non installé. L&apos;outil usbip est nécessaire pour partager des périphériques USB. Installez le paquet USB/IP de votre distribution (usbip-utils ou linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Non installé. usbipd-win est nécessaire pour partager des périphériques USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Redirection de périphériques USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Partagez vos manettes et autres périphériques locaux avec l&apos;hôte du streaming. La redirection est confirmée pour chaque périphérique pendant un streaming et peut être arrêtée à tout moment.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Activer la redirection de périphériques USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Si l&apos;option est désactivée, le streaming ne détectera ni ne démarrera aucun service de redirection USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Service de partage USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Installer / Réparer</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Périphériques partagés</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Choisissez les périphériques qui peuvent être redirigés vers l&apos;hôte du streaming. Le partage retire le périphérique à cet ordinateur.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Gérer les périphériques…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Disponibilité des périphériques</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Les périphériques gérés par macOS lui-même (claviers, souris, stockage et caméras) sont indiqués comme « Utilisé par macOS » et ne peuvent pas être partagés sans accès administrateur.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Lorsqu&apos;un périphérique est partagé, il est pris en charge par le pilote USB/IP et cesse de fonctionner sur cet ordinateur jusqu&apos;à ce que vous le libériez. Le premier partage demande une confirmation administrateur ; l&apos;autorisation est mémorisée pendant quelques minutes.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Saisie vocale</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>L&apos;audio du microphone ne passe pas par la redirection USB. Utilisez la fonction microphone du streaming pour la voix.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Le transfert USB nécessite Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Impossible de récupérer une image d&apos;arrière-plan. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Délai de téléchargement de l&apos;arrière-plan dépassé</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Chaîne de redirection Pipw non valide</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Image Pipw non valide ou trop grande</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>L&apos;image Pipw dépasse la limite de 20 Mio</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Redirection Pipw non valide</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>L&apos;API Pipw n&apos;a pas renvoyé de redirection vers une image</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>L&apos;image Pipw n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Cette image d&apos;arrière-plan n&apos;est pas disponible. Veuillez essayer une autre image.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>La mise à jour intégrée n&apos;est pas prise en charge pour cette installation.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Une mise à jour est déjà en cours.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>L&apos;URL de mise à jour n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Le paquet de mise à jour est introuvable pour cette version.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Le paquet de mise à jour contient des informations d&apos;intégrité non valides.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Le dossier actuel de Corvantis n&apos;est pas accessible en écriture. Déplacez Corvantis vers un emplacement accessible en écriture, lancez-le avec des droits suffisants, ou téléchargez et installez la mise à jour manuellement.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Impossible de créer un dossier temporaire pour la mise à jour.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Impossible de créer le paquet de mise à jour sur le disque.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Espace disque insuffisant pour la mise à jour. Environ %1 Mo libres sont nécessaires.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Impossible de déterminer l&apos;espace disque libre pour la mise à jour.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Échec lors de l&apos;écriture du paquet de mise à jour sur le disque.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Téléchargement de la mise à jour... %1 Mo</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Téléchargement de la mise à jour... %1 %</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Échec du téléchargement de la mise à jour : %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Vérification de la mise à jour...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Impossible de préparer le programme d&apos;installation de la mise à jour.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Impossible de lancer le programme de mise à jour.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Installation de la mise à jour et redémarrage de Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Impossible de vérifier le paquet de mise à jour téléchargé.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Le paquet de mise à jour téléchargé n&apos;a pas passé le contrôle d&apos;intégrité.</translation>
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
        <translation>Fermeture de %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Suivre l&apos;hôte</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Utilise le réglage de l&apos;hôte Duduveri sans le remplacer.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Mode sans opération</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Envoie le mode sans opération et conserve la disposition actuelle des écrans.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Mode d&apos;activation</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Active l&apos;écran sélectionné pour le streaming.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Mode streaming principal</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Active l&apos;écran sélectionné et le définit comme principal.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Mode streaming secondaire</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Conserve l&apos;écran principal actuel et utilise l&apos;écran sélectionné comme secondaire.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Mode streaming sur écran exclusif</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Utilise uniquement l&apos;écran sélectionné et désactive les autres écrans.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Choisir l&apos;IP de connexion</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Type : %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Attention : cette adresse n&apos;a pas encore été vérifiée par interrogation.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>« Auto » utilise la sélection d&apos;adresse par défaut avec repli automatique. Choisir une IP précise fixe la connexion sur cette adresse.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>L&apos;hôte ne répond plus (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Vérifiez qu&apos;il est allumé et connecté au réseau, puis relancez le streaming.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Connexion au PC lente
Réduisez votre débit</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Mauvaise connexion au PC</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>La version de GeForce Experience sur %1 n&apos;est pas prise en charge par cette version de Corvantis. Vous devez mettre à jour Corvantis pour diffuser depuis %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Le mode souris bureau à distance que vous avez choisi peut poser problème dans les jeux.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Le décodage logiciel forcé dans vos paramètres peut dégrader les performances du streaming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé AV1 sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Le logiciel ou le GPU de votre hôte ne prend pas en charge l&apos;encodage AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé HEVC sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Votre PC hôte ne prend pas en charge l&apos;encodage HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé H.264 sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Votre PC hôte et votre PC client ne prennent pas en charge les mêmes codecs vidéo. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Le GPU de votre client ne prend pas en charge le décodage H.264. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Le HDR n&apos;est pas pris en charge avec le codec H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Votre PC hôte ne prend pas en charge le streaming HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé le HDR sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage AV1 Main10 pour le streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage HEVC Main10 pour le streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage HEVC ou AV1 10 bits pour le streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Votre PC hôte et votre PC client ne prennent pas en charge les mêmes codecs vidéo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Votre PC hôte ne prend pas en charge le streaming YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Votre PC hôte ne prend pas en charge le streaming YUV 4:4:4 avec le codec vidéo choisi.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé YUV 4:4:4 sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage YUV 4:4:4 avec le codec vidéo choisi.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 ou ultérieur est requis pour le streaming en 4K.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Le son surround choisi n&apos;est pas pris en charge par le périphérique audio actuel.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Impossible d&apos;ouvrir le périphérique audio. Le son ne sera pas disponible pendant cette session.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Une manette connectée n&apos;a pas de mappage et ne sera pas utilisable. Consultez l&apos;aide de Corvantis pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Le GPU de votre PC hôte ne prend pas en charge le streaming vidéo au-delà de la 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Les résolutions vidéo au-delà de la 4K ne sont pas prises en charge par le codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Le codec choisi et le décodage matériel forcé ne sont pas compatibles. Le GPU de ce PC ne sait pas décoder le codec choisi.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Le décodage matériel forcé est impossible, car le GPU de ce PC ne prend pas en charge le décodage matériel.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>L&apos;haptique DualSense physique est sélectionnée, mais aucun périphérique audio à quatre canaux d&apos;une DualSense USB active n&apos;a encore été trouvé. Corvantis continuera à vérifier pendant ce streaming.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Débit : %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>L&apos;hôte a renvoyé une erreur : %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Vérification du partage de fichiers de l&apos;hôte...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Le partage de fichiers de l&apos;hôte n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Préparation des fichiers de l&apos;hôte...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Le partage de fichiers de l&apos;hôte n&apos;est pas disponible. Nouvelle tentative...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Nouvelle tentative...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Impossible d&apos;ouvrir les fichiers de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Les fichiers de l&apos;hôte sont prêts, mais le dossier ne s&apos;est pas ouvert. Vérifiez %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Impossible d&apos;initialiser le décodeur vidéo. Vérifiez vos paramètres de streaming et réessayez.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Connexion interrompue. Reconnexion... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconnecté</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Le PC hôte a signalé une erreur fatale d&apos;encodage vidéo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Essayez de désactiver le mode HDR, de changer la résolution du streaming ou de changer la résolution d&apos;écran de votre PC hôte.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Un problème est survenu sur votre PC hôte au démarrage du streaming.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Vérifiez qu&apos;aucun contenu protégé par DRM n&apos;est ouvert sur votre PC hôte. Vous pouvez aussi essayer de redémarrer votre PC hôte.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Votre connexion réseau n&apos;est pas assez performante. Réduisez le débit vidéo dans les paramètres ou essayez une connexion plus rapide.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Aucune vidéo reçue de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Vérifiez votre pare-feu et vos règles de redirection de ports pour le(s) port(s) : %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Connexion interrompue</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Code d&apos;erreur : %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Périphérique USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Aucun périphérique partagé</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Disponibles : %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Un autre périphérique USB est déjà redirigé.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Ce périphérique USB ne peut pas être redirigé.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>La redirection USB n&apos;est pas disponible pour cet hôte.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Vérification de la prise en charge de la redirection USB par l&apos;hôte</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Mettez à jour Duduveri pour utiliser la configuration automatique de la redirection USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Activez la redirection USB dans les paramètres de Duduveri et redémarrez l&apos;hôte.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>La redirection USB de l&apos;hôte n&apos;est pas disponible. Vérifiez son pilote et ses paramètres.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Impossible de vérifier la redirection USB de l&apos;hôte. Réessayez.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Tunnel USB connecté. Vérifiez la disponibilité du périphérique sur l&apos;hôte.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Libération</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 ne s&apos;exécute plus sur l&apos;hôte.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Relancez-la depuis la liste des applications de l&apos;hôte pour reprendre le streaming.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Actualisation</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Actualisation des fichiers de l&apos;hôte...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Désactivé pour ce stream</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Le microphone est désactivé pour ce stream. Activez « Activer le streaming du microphone » dans les paramètres, puis relancez le stream.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Impossible de démarrer le microphone.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Problème avec le fichier de paramètres %1 : %2. Aucune copie du fichier n&apos;a pu être conservée avant qu&apos;il soit écrasé.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Problème avec le fichier de paramètres %1 : %2. Une copie de son état d&apos;origine est conservée sous %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>il contient un certificat ou une clé client illisible</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>il est tronqué au milieu de sa liste d&apos;hôtes</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>il n&apos;a pas pu être lu en entier</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>il contenait l&apos;hôte « %1 » sans uuid, qui ne peut donc correspondre à aucun hôte ; cet hôte a été écarté, associez-le de nouveau</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>il contenait un second hôte avec l&apos;uuid %1 ; celui-ci a été écarté</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>il contenait un certificat illisible de l&apos;hôte « %1 » ; associez de nouveau cet hôte</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>il n&apos;a pas pu être analysé</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>contenait une sauvegarde endommagée de la liste des hôtes qui avait perdu le certificat de l&apos;hôte « %1 » ; il a été conservé depuis la liste</translation>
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
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Paramètres de l&apos;hôte</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Paramètres de saisie</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Paramètres des manettes</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Paramètres des périphériques</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Compatibilité et diagnostic</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Écosystème Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Reprise de %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Démarrage de %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Échec du démarrage de %1 : erreur %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Vérifiez votre pare-feu et vos règles de redirection pour le ou les ports : %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connexion Internet de ce PC bloque Corvantis. Le streaming via Internet risque de ne pas fonctionner sur ce réseau.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Astuce :</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Appuyez sur %1 pour vous déconnecter de la session</translation>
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
        <translation>Le transfert USB nécessite Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>La configuration du tunnel USB est incomplète.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Le tunnel USB est déjà actif.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Associez-vous à cet hôte avant de rediriger des périphériques USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Le certificat de l&apos;hôte a été refusé : certificat inattendu</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Le certificat de l&apos;hôte a été refusé : %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>L&apos;hôte a envoyé une réponse de tunnel USB non valide.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>L&apos;hôte n&apos;a pas pu démarrer la redirection USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>L&apos;hôte n&apos;a pas pu démarrer la redirection USB : %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Le tunnel USB s&apos;est fermé avant que la connexion soit prête.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>La connexion au service USB local a échoué : %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>La connexion à l&apos;hôte a été perdue : %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Le délai de connexion du tunnel USB a expiré.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Échec de « usbipd state » (code de sortie %1). usbipd-win 2.2.0 ou ultérieur est requis.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Impossible d&apos;analyser la sortie de « usbipd state ».</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd n&apos;a pas pu être démarré. usbipd-win 2.2.0 ou ultérieur est requis.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Partage demandé. Actualisation de la liste des périphériques…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Arrêt du partage demandé. Actualisation de la liste des périphériques…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>L&apos;élévation des privilèges a été annulée ou a échoué.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Partager des périphériques USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Périphérique modifié — libérez-le et partagez-le à nouveau</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Utilisé par macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non partagé</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Pendant un streaming, ouvrez Périphériques USB dans le menu superposé et sélectionnez ce périphérique pour activer la redirection.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Si le partage réussit, ouvrez Périphériques USB dans le menu superposé et sélectionnez ce périphérique pour activer la redirection.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Un périphérique partagé est pris en charge par le service de redirection et devient indisponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Pour récupérer un périphérique pendant un streaming, libérez-le depuis le menu Périphériques USB du menu superposé ou terminez le streaming. Le partage est mémorisé par Corvantis et ne demande pas de confirmation administrateur.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Arrêtez le partage pour le récupérer localement. Le partage prend le contrôle du périphérique et demande une confirmation administrateur ; l&apos;autorisation est mémorisée pendant quelques minutes.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Arrêtez le partage pour le récupérer. Le partage demande une confirmation administrateur, une fois par périphérique.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Aucun périphérique USB trouvé.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Périphérique USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Le service usbipd n&apos;est pas en cours d&apos;exécution. Démarrez le service et réessayez.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Le pilote de redirection USB n&apos;est pas en cours d&apos;exécution. Démarrez VBoxUSBMon en tant qu&apos;administrateur ou redémarrez Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Impossible de vérifier le service et le pilote USB locaux. Vérifiez l&apos;installation d&apos;usbipd-win.</translation>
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
        <translation>Rejoindre le groupe de discussion de la communauté</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Ajouter un PC manuellement</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Mise à jour disponible pour Corvantis : version %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Préparation de la mise à jour...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP de connexion</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Cette version de Corvantis n&apos;est pas optimisée pour votre PC. Téléchargez la version « %1 » de Corvantis pour de meilleures performances de streaming.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis n&apos;a détecté aucun décodeur vidéo à accélération matérielle fonctionnel. Les performances de streaming peuvent être fortement dégradées dans cette configuration.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Cliquez sur le bouton Aide pour savoir comment résoudre ce problème.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>L&apos;accélération matérielle ne fonctionne pas sous XWayland. Continuer sous XWayland peut dégrader les performances de streaming. Essayez de lancer avec QT_QPA_PLATFORM=wayland ou passez à X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Cliquez sur le bouton Aide pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis a détecté des manettes sans mappage :</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Cliquez sur le bouton Aide pour savoir comment mapper vos manettes.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Saisissez l&apos;adresse IP de votre PC hôte :</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Pas de PC hôte à vous ?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 loue des hôtes cloud prêts pour le streaming.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
</TS>
