<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Actualización disponible: versión %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Está usando la versión más reciente.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Comunidad de código abierto Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen ha reunido una gran comunidad de usuarios y ha mantenido un diálogo profundo con muchos de ellos. Guiada por esta amplia experiencia real, la comunidad ha desarrollado una comprensión sistemática de las redes y el streaming, y una solución completa, en mejora continua, que abarca vídeo, audio, pantalla táctil, mandos, redes y uso en varios dispositivos. El ecosistema incluye PC de escritorio, consolas portátiles Android y Windows, televisores y decodificadores, proyectores, dispositivos de realidad virtual y más, y busca una experiencia de streaming más elegante y sin concesiones para juegos, contenido multimedia, creación y colaboración remota.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Canal de vídeo</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Grupo de chat</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Avisos de terceros</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Este producto usa usbipkit (%1), con licencia LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri es el servidor de streaming principal del ecosistema Harrowfen y se instala en el dispositivo controlado. Conecta los clientes de Harrowfen con una gran variedad de dispositivos para ofrecer funciones de streaming más potentes para juegos, creación, contenido multimedia, control remoto y más.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visitar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Imagen y streaming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Tecnología de captura propia</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC mejorado</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Codificación AMD mejorada</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Codificación por porciones</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Modo de baja latencia</translation>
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
        <translation>Entrada e interacción</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Táctil nativo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Lápiz nativo</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Panel táctil de precisión</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Ratón virtual</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Mando DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Háptica HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenú</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Audio y colaboración</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Audio inmersivo</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Háptica por audio</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Micrófono remoto</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sincronización del portapapeles</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Carpetas compartidas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Las aplicaciones cliente controlan el servidor de streaming.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Enlaces amigos</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Un cliente Android mejorado por la comunidad, con un enfoque alternativo de la entrada móvil, la compatibilidad con mandos y las funciones de la interfaz.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>El primer cliente de Corvantis creado para HarmonyOS NEXT, pionero de Corvantis en HarmonyOS y compatible con el ecosistema Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Una herramienta de red virtual que conecta los clientes de Corvantis con servidores Duduveri a través de Internet cuando no están en la misma LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>No hay ningún navegador externo disponible.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Red remota</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Red IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Otra red</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (predeterminado)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Selección automática con alternativa</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Inicio directo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Reanudar juego</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Iniciar juego</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Inicio directo</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Inicia esta aplicación en cuanto se selecciona el host, sin pasar por la cuadrícula de aplicaciones.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ocultar juego</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Oculta este juego de la cuadrícula de aplicaciones. Para acceder a los juegos ocultos, haga clic derecho en el host y elija %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Reanudar juego</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Salir del juego</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>No hay aplicaciones</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Este equipo no parece tener aplicaciones, o algunas aplicaciones están ocultas</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Seleccione la dirección IP para conectarse a este PC:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>¿Seguro que desea salir de %1? Se perderá el progreso no guardado.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ajustes de pantalla</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Seleccionar pantalla:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Pantalla VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Modo de combinación de pantallas:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Elija un estilo de fondo</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Elija el estilo de los fondos aleatorios que se muestran en la lista de equipos. Puede cambiarlo en cualquier momento en Ajustes del software.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir más tarde</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Valores demasiado altos para su PC o su conexión de red pueden causar retrasos, tirones o errores.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Resolución y FPS</translation>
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
        <translation>Nativa (sin muesca)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience no admite oficialmente las resoluciones personalizadas, por lo que no cambiará la resolución de pantalla del host. Tendrá que ajustarla manualmente dentro del juego.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Las resoluciones que no admita su cliente o su PC host pueden causar errores de streaming.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Introduzca una resolución personalizada:</translation>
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
        <translation>Personalizada (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Introduzca una velocidad de fotogramas personalizada:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Red y estabilidad</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Estos ajustes se aplican a la próxima transmisión. El ajuste de la tasa de bits y la protección contra pérdida de paquetes pueden usarse por separado.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Ajustar la tasa de bits automáticamente (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Permite que un host Duduveri compatible reduzca la tasa de bits de vídeo cuando la red está congestionada, hasta el límite indicado abajo.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Límite de tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>La tasa de bits de vídeo más alta que puede elegir ABR. FEC añade ancho de banda adicional.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Reduzca la tasa de bits en conexiones lentas. Auméntela para mejorar la calidad de imagen.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>La tasa de bits recomendada sigue la resolución y la velocidad de fotogramas. Si introduce un valor, queda fijo.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>El valor elegido se mantiene cuando cambian la resolución o la velocidad de fotogramas.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Usar la tasa de bits recomendada (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Protección contra pérdida de paquetes (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Usa los ajustes FEC del host. Requiere un host compatible; de lo contrario, se usa su comportamiento predeterminado.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Pide a un host compatible que elija la redundancia según la respuesta de la red. De lo contrario, se usa su comportamiento predeterminado.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Su porcentaje fijo tiene prioridad sobre los ajustes FEC del host. 0 % desactiva FEC; los valores más altos añaden más ancho de banda en relación con los datos de vídeo. Requiere un host compatible.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Predeterminado del host</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Porcentaje FEC fijo</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Mejoras</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Mejora de vídeo por IA (no compatible con la GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Mejora de vídeo por IA (experimental)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Mejora de vídeo por IA</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Mejora la calidad de vídeo aprovechando las funciones de mejora por IA de la GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Esta función escala la imagen, reduce los artefactos de compresión y mejora la nitidez del contenido transmitido.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Si está disponible, asegúrese de que los ajustes adecuados (p. ej., RTX Video Enhancement) estén activados en la configuración del controlador de la GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>El renderizado HDR presenta diversos problemas según la GPU; estamos trabajando en ello, pero por ahora recomendamos usar el modo sin HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Tenga en cuenta que usar esta función en portátiles con batería puede agotarla rápidamente.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Escala de resolución de la transmisión</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Renderiza la transmisión por debajo de la resolución elegida y la escala en el cliente.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Valores para conexión remota</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Se usan en lugar de los valores anteriores al transmitir por Internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Resolución remota</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Velocidad de fotogramas remota</translation>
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
        <translation>La identidad de %1 ha cambiado desde que se emparejó: se ha reinstalado, u otro equipo responde en su dirección. Emparejarlo de nuevo confiará en su nueva identidad.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>El equipo %1 no está emparejado. Abra Corvantis para emparejarlo antes de obtener la lista de juegos.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Estableciendo conexión con el PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Emparejando... Introduzca «%1» en %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Emparejamiento completado correctamente</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 ya está emparejado</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>No se pudo conectar con %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>El equipo %1 no está emparejado. Abra Corvantis para emparejarlo antes de transmitir.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>No se pudo conectar con %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>No se pudo cerrar la aplicación. Motivo: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Estableciendo conexión con el PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Cerrando la aplicación...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>El equipo %1 no está emparejado. Abra Corvantis para emparejarlo antes de transmitir.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>No se pudo conectar con %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>No se pudo cerrar la aplicación. Motivo: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>No se encontró la aplicación %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Estableciendo conexión con el PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Cargando la lista de aplicaciones...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>¿Seguro que desea salir de %1? Se perderá el progreso no guardado.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Aviso sobre código abierto y compatibilidad</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Sabemos que el código abierto no es fácil. Cada función, cada prueba, cada respuesta y cada actualización de mantenimiento cuesta tiempo y esfuerzo a personas reales. Harrowfen sigue la GPLv3 para que todos los usuarios puedan obtener el código fuente, entender el software, modificarlo libremente y transmitir estas libertades.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Libertad y responsabilidad</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Conserve los avisos originales de copyright y de licencia.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Indique claramente lo que ha cambiado.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Al distribuir versiones modificadas o binarias, proporcione el código fuente correspondiente, tal como exige la GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>No imponga condiciones adicionales que restrinjan el uso, el estudio, la modificación o la redistribución posteriores.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>No respaldaremos las infracciones</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Para el software que infrinja la GPL de forma confirmada y cuyos distribuidores se nieguen a corregirlo, Harrowfen no ofrecerá trabajo de compatibilidad específico, recomendaciones, promoción ni integración.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>No se trata de crear conflictos. Esto protege el trabajo de los colaboradores y el derecho de cada usuario a obtener, examinar y modificar el código fuente.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Si aún no se puede verificar la autorización, la disponibilidad del código fuente o el estado de la licencia de un proyecto, la comunidad será prudente y agradecerá las aclaraciones de sus desarrolladores. No calificaremos un proyecto de infractor sin pruebas.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Acuerdo de la comunidad</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>En los espacios de la comunidad Harrowfen está prohibido usar este software para actividades ilegales, hacer trampas en juegos, desarrollar o distribuir trampas, o cualquier conducta que vulnere los derechos de otros; estos usos no recibirán apoyo de la comunidad.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respete las licencias de código abierto y los derechos de autor de los autores originales.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>No promocione en la comunidad software con infracciones de licencia confirmadas y sin resolver.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Al compartir software, incluya siempre que pueda la fuente del proyecto y la información de la licencia.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Use, mejore y contribuya a alternativas realmente libres y de código abierto.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Si el estado de la licencia de un programa no está claro, pregunte a la comunidad antes de promocionarlo.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Una última nota</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>La libertad del software no se mantiene sola. Vive gracias a la constancia de cada desarrollador y a la decisión de cada usuario de respetarla y protegerla. Gracias por ayudar a que la comunidad de código abierto siga siendo libre, transparente y acogedora, y por respetar a las personas que la construyen.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Los mantenedores de la comunidad de código abierto Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>«%1» no es una dirección de host.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Error de emparejamiento. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>El host ya no es conocido.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Sin emparejar</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>No informado</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Dirección activa: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Nombre de emparejamiento: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Dirección local: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Dirección remota: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Dirección IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Dirección manual: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Dirección MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Estado de emparejamiento: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID del juego en curso: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Puerto HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de pantalla</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>La pantalla completa suele ofrecer el mejor rendimiento, pero la ventana sin bordes puede funcionar mejor con funciones como Spaces de macOS, Alt+Tab, herramientas de captura de pantalla, superposiciones en pantalla, etc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Ventana sin bordes</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Estirar la imagen</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignora las relaciones de aspecto del cliente y del PC host, algo necesario para mostrar señales 3D Half-SBS (Side-By-Side) en dispositivos AR/XR que solo admiten Full-SBS (normalmente 1920x1080 por ojo, es decir, una resolución total de 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Desactivar V-Sync permite una latencia de renderizado inferior a un fotograma, pero puede producir tearing visible</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>El ritmo de fotogramas reduce los microtirones retrasando los fotogramas que llegan demasiado pronto</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Active V-Sync para usar el ritmo de fotogramas.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Activar HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>La transmisión admitirá HDR, pero algunos juegos pueden requerir un monitor HDR en el PC host para activar el modo HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>El streaming HDR no es compatible con este PC.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Formato HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) es el formato HDR estándar. HLG ofrece mejor compatibilidad con pantallas SDR cuando el HDR no está activo en el host.</translation>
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
        <translation>Corvantis Rq para HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Cliente de escritorio multiplataforma de Harrowfen para Windows, Linux, macOS y Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Cliente Android de Harrowfen para teléfonos, tabletas, televisores, equipos de coche y dispositivos Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Cliente nativo de Harrowfen para HarmonyOS NEXT en teléfonos, tabletas y dispositivos 2 en 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Cliente Quillmere para iPhone y iPad, pensado para pantallas táctiles y compatible con mandos</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Cliente nativo de Harrowfen para macOS con HDR, audio, portapapeles y entrada mejorados</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Teléfono Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tableta Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV Box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Equipo de coche Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Teléfono HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tableta HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 en 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR avanzado</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Tasa de bits inteligente</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Colaboración de escritorio</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Háptica DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Sincronización precisa de fotogramas</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Háptica por audio</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenú</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Táctil nativo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Lápiz nativo</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Micrófono remoto</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Puntería con giroscopio</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Interfaz táctil</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Compatible con mandos</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgets en la transmisión</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Mejora de imagen</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Audio inmersivo</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sincronización del portapapeles</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Entrada de baja latencia</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visitar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Plataformas compatibles</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Funciones destacadas</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Enlaces oficiales</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Acerca de la comunidad de código abierto Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Basado en</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>para combinar streaming de baja latencia, sincronización precisa y una presentación HDR completa.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conecta</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>en una sola vía de entrada para juegos, creación y control remoto.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Reúne</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>para llevar el streaming del entretenimiento a la creación y la colaboración.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Los archivos del host están listos en el Explorador.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Los archivos del host no están montados en esta sesión.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>No se pudieron abrir los archivos del host en el Explorador.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>La asignación de archivos no está disponible</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ID de elemento VFS de asignación de archivos no válido: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Los archivos del host están listos.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Los archivos del host están listos. Se omitieron algunos elementos grandes o demasiado anidados.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Los archivos del host están listos en el Explorador. Se omitieron algunos elementos grandes o demasiado anidados.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Los archivos del host no están disponibles.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>No se pudo actualizar la instantánea local de los archivos del host.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>No se pudo crear la instantánea local de los archivos del host.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>No se pudieron copiar los archivos del host.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>No se pudo escribir el archivo local: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>El explorador de archivos del host integrado en Corvantis aún no está disponible.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Los archivos del host no se pueden montar sin una sesión activa con el host.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Los archivos del host no se pueden montar porque el árbol de archivos remoto no está disponible.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>No hay ningún proveedor de montaje de archivos del host disponible.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>El cliente del protocolo de asignación de archivos no está disponible</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>No se encontró la carpeta compartida</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>No se encontró el elemento remoto</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>No se puede abrir un directorio para lectura</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>El identificador de lectura no está abierto</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>No se puede leer un directorio</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>No se pudo abrir la carpeta de archivos del host.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>La respuesta de capacidades no era JSON válido: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Falta la dirección del host, el puerto HTTPS, el certificado o el UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Tiempo de espera agotado al obtener la capacidad de asignación de archivos</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>La respuesta de capacidad de asignación de archivos es demasiado grande</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>El certificado del host de asignación de archivos no coincide</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>No se permiten redirecciones en la capacidad de asignación de archivos</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>La solicitud de capacidad falló con HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Se rechazó la actualización WebSocket de la asignación de archivos: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>El encabezado de aceptación WebSocket de la asignación de archivos no es válido</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>La respuesta de actualización WebSocket de la asignación de archivos es demasiado grande</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Tiempo de espera agotado esperando la actualización WebSocket de la asignación de archivos</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>La asignación de archivos no está disponible: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>La URL de sesión de la asignación de archivos no es válida</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Tiempo de espera agotado al abrir la conexión TLS de la asignación de archivos</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>No se pudo enviar la solicitud de actualización WebSocket de la asignación de archivos</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>La sesión WebSocket de la asignación de archivos no está conectada</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>No se pudo enviar el mensaje WebSocket de la asignación de archivos</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Ya hay una RPC de asignación de archivos en curso</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>El ID de respuesta RPC de la asignación de archivos no coincide con la solicitud</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Respuesta RPC de asignación de archivos inesperada: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>La RPC de asignación de archivos devolvió un error</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Indicadores de trama WebSocket no compatibles</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Se recibió del host una trama WebSocket enmascarada</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Código de operación WebSocket inesperado %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Longitud de trama WebSocket no válida</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>La trama WebSocket es demasiado grande</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Trama de control WebSocket no válida</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>El host cerró el WebSocket</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>El mensaje WebSocket es demasiado grande</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Trama de texto WebSocket inesperada</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Trama de continuación WebSocket inesperada</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>El texto WebSocket no era UTF-8 válido</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Se agotó el tiempo de espera de una trama WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>No se pudo enviar el pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>La respuesta WebSocket no era JSON válido: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Respuesta inesperada en la prueba de asignación de archivos: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>No hay carpetas del host compartidas. En el PC host, haga clic con el botón derecho en una carpeta y compártala con Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>El uso compartido de archivos del host está activado, pero aún no está listo.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>El uso compartido de archivos del host está esperando un token de sesión. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>No compartido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>No se pudo comprobar el uso compartido de archivos del host: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Los archivos del host están listos. Las carpetas compartidas son de solo lectura en esta sesión.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>No se pudieron abrir los archivos del host.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>No se pudo conectar con los archivos del host: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>No se pudo enumerar la raíz de los archivos del host: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>No se pudieron preparar los archivos del host.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Los archivos del host están listos.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Este host no ofrece uso compartido de archivos.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Teclado en pantalla</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>Perfil de brillo HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Controla los metadatos de pantalla que usa la pantalla virtual de Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR activo</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Active HDR para usarlo</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Usar valores del host</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Detectar la pantalla del cliente automáticamente</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Ajustar el brillo manualmente</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>No se envían valores de brillo. Tolvane Duduveri usará sus valores predeterminados configurados.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>La pantalla HDR se detecta al iniciar el streaming. La detección automática está disponible actualmente en Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Use valores calibrados cuando la detección de pantalla no esté disponible o devuelva metadatos inexactos.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Brillo máximo</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Brillo mínimo</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Brillo de pantalla completa</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Rango de luminancia HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Escala PQ perceptual · arrastre los marcadores para ajustar. Las posiciones muestran niveles de señal HDR, no el brillo real de la pantalla.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Blanco SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Límite PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Introduzca los valores en este orden: mínimo ≤ pantalla completa ≤ brillo máximo.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR no compatible</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Ver todas las aplicaciones</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Estado del PC: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Seleccionar IP de conexión</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Despertar PC</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Probar la red</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Cambiar nombre del PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Eliminar PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Solo se pueden usar archivos de imagen locales como fondo</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>El archivo de imagen seleccionado no está disponible</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Formato de imagen no compatible</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>No se puede decodificar la imagen seleccionada</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL de imagen de fondo no válida</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>La imagen de fondo supera los 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>El servidor de fondos devolvió una respuesta vacía</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>No se puede cargar la imagen de fondo. Pruebe con otra imagen.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>No se puede decodificar la imagen de fondo</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>La imagen de fondo ya no está disponible. Actualícela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>No se puede crear la carpeta de exportación de fondos</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>No se puede escribir el archivo</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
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
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Sonido envolvente 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Sonido envolvente 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Sonido envolvente 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Silenciar los altavoces del PC host durante el streaming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Debe reiniciar cualquier juego en curso para que este ajuste surta efecto</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Silenciar el audio de la transmisión cuando Corvantis no es la ventana activa</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Silencia el audio de Corvantis cuando sale de la transmisión con Alt+Tab o hace clic en otra ventana.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Activar streaming del micrófono (prueba)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Modo de combinación de pantallas</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Control de pantalla de Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ajustes del host</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimizar los ajustes del juego para streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Cerrar la aplicación en el PC host al terminar la transmisión</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Esto cerrará la aplicación o el juego que está transmitiendo cuando termine la transmisión. ¡Perderá el progreso no guardado!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Ajustes del software</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Modo de ventana</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Elija cómo se abre Corvantis al iniciarse la aplicación.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximizada</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Recordar la posición y el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Restaura la posición y el tamaño anteriores de la ventana la próxima vez que se inicie Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Elija el fondo que se muestra en la lista de equipos y en las páginas de aplicaciones compartidas.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Origen del fondo</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Elija fotografía, anime, una API personalizada, una imagen local o ningún fondo.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotografía (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>API personalizada</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Imagen local</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Opacidad de la capa del fondo</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Ajusta la opacidad de la capa oscura sobre las imágenes de fondo. 0 % deja la imagen clara; 100 % la oscurece por completo.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API de imágenes de fondo</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Introduzca una API de imágenes o la URL directa de una imagen. Si lo deja vacío, se restaura Fotografía.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Imagen de fondo local</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Elija una imagen JPG, PNG, WebP o BMP. También puede arrastrar una imagen a la lista de equipos para sustituir el fondo.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Restaurar el fondo predeterminado</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Borra la API personalizada y la imagen local y vuelve a Fotografía.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Notificaciones e integraciones</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Mostrar avisos de calidad de conexión</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Mostrar avisos de configuración</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integración con Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Muestra en su estado de Discord el nombre del juego que está transmitiendo.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Mantener la pantalla encendida durante el streaming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Impide que se inicie el salvapantallas o que la pantalla entre en reposo durante el streaming.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Busca nuevas versiones de Corvantis al iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimizar el ratón para escritorio remoto en lugar de juegos</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Permite controlar el ratón con fluidez sin capturar el cursor del cliente. Es ideal para escritorio remoto, pero no funcionará en la mayoría de los juegos.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Puede activarlo o desactivarlo durante el streaming con Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTA: debido a un error de GeForce Experience, esta opción puede no funcionar bien si su PC host tiene varios monitores.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Mostrar el cursor local</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Hace visible el cursor del ratón del cliente en la transmisión.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Puede activarlo o desactivarlo durante el streaming con Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Intercambiar los botones izquierdo y derecho del ratón</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Intercambiar las teclas Alt y Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Invertir la dirección de desplazamiento del ratón</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Capturar los atajos de teclado del sistema</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Permite capturar atajos de teclado del sistema como Alt+Tab, que normalmente gestionaría el sistema operativo del cliente durante el streaming.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>NOTA: algunos atajos de teclado como Ctrl+Alt+Del en Windows no pueden ser interceptados por ninguna aplicación, incluida Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Elija cuándo se capturan los atajos de teclado del sistema.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>en pantalla completa</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Entrada táctil</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Usar la pantalla táctil como panel táctil virtual</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Si está marcado, la pantalla táctil funciona como un panel táctil. Si no, la pantalla táctil controla directamente el puntero del ratón.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Usar el panel táctil de precisión si está disponible</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Envía los contactos multitáctiles nativos del panel táctil a hosts Duduveri compatibles. Los dispositivos y hosts no compatibles usan la entrada de puntero. Los cambios se aplican a la próxima transmisión.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Háptica DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Envía el PCM original a los canales 3 y 4 de un DualSense conectado por USB. El dispositivo de audio se comprueba antes de conectar. Los cambios se aplican a la próxima transmisión.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Recibe una señal háptica analizada y compacta y la reproduce mediante los motores de vibración del mando conectado. Los cambios se aplican a la próxima transmisión.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense físico (háptica HD nativa)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense simulado (vibración analizada)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ajustes de mandos</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Intercambiar los botones A/B y X/Y del mando</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Cambia los mandos a una disposición de botones al estilo de Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Zona muerta del joystick</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignora las inclinaciones del stick por debajo de este porcentaje, p. ej., para compensar un stick con drift. 0 % envía la entrada del stick sin modificar.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forzar que el mando n.º 1 esté siempre conectado</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Obliga a que haya siempre un mando conectado al host, aunque no haya ningún mando conectado realmente a este PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Active esta opción solo al transmitir un juego que no admita mandos conectados después de iniciarse.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Controlar el ratón con el mando manteniendo pulsado el botón «%1»</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Si está desactivado, mantener pulsado %1 abre el menú superpuesto de la transmisión.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Procesar la entrada del mando cuando Corvantis está en segundo plano</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permite que Corvantis capture la entrada del mando aunque no sea la ventana activa</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Combinación del mando para salir</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Predeterminado)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Elija la combinación de botones que sale del streaming. Use una alternativa si la predeterminada no funciona en su dispositivo.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Canalización de vídeo</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Decodificador de vídeo</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forzar decodificación por software</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forzar decodificación por hardware</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Activar YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Adecuado para transmitir el escritorio y juegos con mucho texto, pero no recomendado para juegos rápidos.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Buscar PC en la red local automáticamente (recomendado)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Detectar conexiones bloqueadas automáticamente (recomendado)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Mostrar estadísticas de rendimiento durante el streaming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Muestra información de rendimiento de la transmisión en tiempo real durante el streaming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Puede activarlas o desactivarlas en cualquier momento durante el streaming con %1 o %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>La superposición de rendimiento no es compatible con Steam Link ni Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Posición del menú superpuesto</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Con un mando conectado, mantener pulsado %1 también abre el menú mientras esta opción no esté en Desactivado (requiere que el ratón con mando esté desactivado).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Botón flotante (predeterminado)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Falta el dispositivo de captura de audio. Reinstalar GeForce Experience debería resolver este error.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>¿No tiene teclado? Pulse %1 para abrir el teclado en pantalla.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Menú superpuesto</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Acciones rápidas</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Posición del menú</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Archivos del host</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Dispositivos USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Activar dispositivo</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Ratón con mando</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Salir de Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Estadísticas de rendimiento</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Modo de ratón</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Mostrar/ocultar cursor</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Liberar el ratón</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Pegar portapapeles</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Bloquear puntero en la zona</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Botón flotante</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>No se encontraron dispositivos</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Conectando — seleccione para cancelar</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Conectado — seleccione para liberar</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Liberando</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Seleccione para activar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>No se pudo guardar la identidad del cliente en %1; no se realizará el emparejamiento</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>No se pudo guardar la lista de hosts en %1: no se puede escribir en el archivo; no se realizará el emparejamiento</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Emparejado con %1, pero no se pudo guardar la lista de hosts en %2; el cliente no conocerá el emparejamiento</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>No se puede conectar con el PC indicado.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La conexión a Internet de este PC está bloqueando Corvantis. Es posible que el streaming por Internet no funcione mientras esté conectado a esta red.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Haga clic en el botón Ayuda para ver posibles soluciones.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>No se puede abrir la lista de aplicaciones de %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>No hay direcciones IP de conexión disponibles para %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Elija la dirección IP para conectarse a %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Esta compilación de Corvantis no admite la versión de GeForce Experience de %1. Debe actualizar Corvantis para transmitir desde %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>No hay equipos</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>La detección automática de PC está desactivada. Añada su PC manualmente.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Buscando hosts compatibles en su red local...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>La detección automática de PC no está disponible aquí. Añada su PC por su dirección con el botón Añadir PC (+) de la esquina superior derecha.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Introduzca %1 en su PC host. Este cuadro de diálogo se cerrará cuando termine el emparejamiento.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Si su PC host ejecuta Duduveri, abra la interfaz web de Duduveri para introducir el PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>¿Seguro que desea quitar «%1»?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>No se pudo realizar la prueba de red porque ninguno de los servidores de prueba de conexión de Corvantis era accesible desde este PC. Compruebe su conexión a Internet o inténtelo más tarde.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Esta red no parece estar bloqueando Corvantis. Si sigue teniendo problemas de conexión, revise la configuración del cortafuegos de su PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Si intenta transmitir por Internet, instale Corvantis Internet Hosting Tool en su PC para juegos y ejecute el Internet Streaming Tester incluido para comprobar la conexión a Internet de su PC para juegos.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La conexión de red actual de su PC parece estar bloqueando Corvantis. Es posible que el streaming por Internet no funcione mientras esté conectado a esta red.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Se bloquearon los siguientes puertos de red:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis está probando su conexión de red para determinar si hay puertos necesarios bloqueados.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Esto puede tardar unos segundos…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Introduzca el nuevo nombre de este PC:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>No se puede cambiar la IP de conexión de %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Se ha restaurado Fotografía.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>No se pudo cargar el fondo local. Se ha restaurado Fotografía.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Suelte una sola imagen local cada vez.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Suelte para establecer el fondo de pantalla</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Guardar fondo de pantalla</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Actualizar fondo de pantalla</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Espere al menos 10 segundos entre actualizaciones.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Elija dónde guardar</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Imágenes de Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Imagen guardada en: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Error al guardar: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Resultado del guardado</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>No se pudo añadir %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>su respuesta no se pudo interpretar como la de un host</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>no envió ningún ID único, por lo que no se puede distinguir de otros hosts</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>El PIN del PC no coincide. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>No puede emparejar mientras haya una sesión anterior en curso en el PC host. Cierre los juegos en curso o reinicie el PC host y vuelva a intentar el emparejamiento.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Error de emparejamiento. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Ya hay otro intento de emparejamiento en curso.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience devolvió un error: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Este PC no inició el juego en curso. Debe cerrar el juego manualmente en el PC host o usar el dispositivo que lo inició.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>No hay ningún navegador externo disponible.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Comprobando el entorno…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>El módulo del kernel USB/IP no está cargado. Corvantis lo carga automáticamente cuando comparte un dispositivo.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>El controlador USB no se está ejecutando. Inicie VBoxUSBMon como administrador o reinicie Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>No se pudo verificar el servicio de uso compartido USB incluido. Reinstale Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>No se pudo verificar el entorno de uso compartido USB. Compruebe la instalación de usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>No se pudieron verificar el servicio y el controlador USB. Compruebe la instalación de usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Listo</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Servicio en ejecución</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Instalado (v%1). El demonio usbipd no se está ejecutando; Corvantis lo inicia cuando comparte un dispositivo.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Instalado (v%1). El servicio usbipd no se está ejecutando.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Falta el servicio de uso compartido USB incluido. Reinstale Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>No instalado. Se necesita la herramienta usbip para compartir dispositivos USB. Instale el paquete USB/IP de su distribución (usbip-utils o linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>No instalado. Se necesita usbipd-win para compartir dispositivos USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Reenvío de dispositivos USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Comparta mandos locales y otros periféricos con el host de streaming. El reenvío se confirma para cada dispositivo durante una transmisión y puede detenerse en cualquier momento.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Activar el reenvío de dispositivos USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Si está desactivado, el streaming no buscará ni iniciará ningún servicio de reenvío USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Servicio de uso compartido USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Instalar / Reparar</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Dispositivos compartidos</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Elija qué dispositivos se pueden reenviar al host de streaming. Al compartir un dispositivo, deja de estar disponible en este equipo.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Administrar dispositivos…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Disponibilidad de dispositivos</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Los dispositivos que gestiona el propio macOS (teclados, ratones, almacenamiento y cámaras) aparecen como «En uso por macOS» y no se pueden compartir sin acceso de administrador.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Mientras un dispositivo está compartido, lo controla el controlador USB/IP y deja de funcionar en este equipo hasta que lo libere. La primera vez que comparta se pedirá confirmación de administrador; la autorización se recuerda durante unos minutos.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Entrada de voz</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>El audio del micrófono no pasa por el reenvío USB. Use la función de micrófono de la transmisión para la voz.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>El reenvío USB requiere Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>No se pudo obtener una imagen de fondo. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Se agotó el tiempo de descarga del fondo</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Cadena de redirección de Pipw no válida</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Imagen de Pipw no válida o demasiado grande</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>La imagen de Pipw supera el límite de 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Redirección de Pipw no válida</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>La API de Pipw no devolvió una redirección a una imagen</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>La imagen de Pipw no está disponible</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Esta imagen de fondo no está disponible. Pruebe con otra imagen.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>La actualización desde la aplicación no es compatible con esta instalación.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Ya hay una actualización en curso.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>La URL de actualización no es válida.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>No se encontró el paquete de actualización para esta versión.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>El paquete de actualización tiene información de integridad no válida.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>No se puede escribir en la carpeta actual de Corvantis. Mueva Corvantis a una ubicación con permisos de escritura, ejecútelo con permisos suficientes, o descargue e instale la actualización manualmente.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>No se puede crear una carpeta temporal para la actualización.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>No se puede crear el paquete de actualización en el disco.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>No hay suficiente espacio libre en disco para la actualización. Se necesitan unos %1 MB libres.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>No se puede determinar el espacio libre en disco para la actualización.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Error al escribir el paquete de actualización en el disco.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Descargando la actualización... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Descargando la actualización... %1 %</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>No se pudo descargar la actualización: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Verificando la actualización...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>No se puede preparar el instalador de la actualización.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>No se puede iniciar el actualizador.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Instalando la actualización y reiniciando Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>No se puede verificar el paquete de actualización descargado.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>El paquete de actualización descargado no superó la comprobación de integridad.</translation>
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
        <translation>Cerrando %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Seguir al host</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Usa el ajuste del host Duduveri sin sobrescribirlo.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Modo sin operación</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Envía el modo sin operación y mantiene la disposición actual de las pantallas.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Modo de activación</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Activa la pantalla seleccionada para el streaming.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Modo de streaming principal</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Activa la pantalla seleccionada y la establece como principal.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Modo de streaming secundario</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Mantiene la pantalla principal actual y usa la pantalla seleccionada como secundaria.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Modo de streaming en pantalla exclusiva</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Usa solo la pantalla seleccionada y desactiva las demás.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Seleccionar IP de conexión</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Advertencia: esta dirección aún no se ha verificado mediante sondeo.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>«Auto» usa la selección de dirección predeterminada con alternativa automática. Al seleccionar una IP concreta, la conexión queda fijada a esa dirección.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>El host ha dejado de responder (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Compruebe que está encendido y conectado a la red, y vuelva a iniciar la transmisión.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Conexión lenta con el PC
Reduzca la tasa de bits</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Conexión deficiente con el PC</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Esta compilación de Corvantis no admite la versión de GeForce Experience de %1. Debe actualizar Corvantis para transmitir desde %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>El modo de ratón para escritorio remoto que ha elegido puede causar problemas en los juegos.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Forzar la decodificación por software en sus ajustes puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque ha forzado AV1 sin compatibilidad de la GPU. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>El software o la GPU de su host no admite la codificación AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque ha forzado HEVC sin compatibilidad de la GPU. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Su PC host no admite la codificación HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque ha forzado H.264 sin compatibilidad de la GPU. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Su PC host y su PC cliente no admiten los mismos códecs de vídeo. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>La GPU de su cliente no admite la decodificación H.264. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR no es compatible con el códec H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Su PC host no admite el streaming HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque ha forzado HDR sin compatibilidad de la GPU. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>La GPU de este PC no admite la decodificación AV1 Main10 para streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>La GPU de este PC no admite la decodificación HEVC Main10 para streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>La GPU de este PC no admite la decodificación HEVC o AV1 de 10 bits para streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Su PC host y su PC cliente no admiten los mismos códecs de vídeo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Su PC host no admite el streaming YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Su PC host no admite el streaming YUV 4:4:4 con el códec de vídeo seleccionado.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque ha forzado YUV 4:4:4 sin compatibilidad de la GPU. Esto puede empeorar el rendimiento del streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>La GPU de este PC no admite la decodificación YUV 4:4:4 con el códec de vídeo seleccionado.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Se necesita GeForce Experience 3.0 o superior para el streaming en 4K.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>El sonido envolvente seleccionado no es compatible con el dispositivo de audio actual.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>No se pudo abrir el dispositivo de audio. No habrá audio durante esta sesión.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Un mando conectado no tiene asignación y no se podrá usar. Consulte la ayuda de Corvantis para resolverlo.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>La GPU de su PC host no admite el streaming de vídeo con resoluciones superiores a 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>El códec H.264 no admite resoluciones de vídeo superiores a 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>El códec seleccionado y la decodificación por hardware forzada no son compatibles. La GPU de este PC no puede decodificar el códec elegido.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>No se puede forzar la decodificación por hardware porque la GPU de este PC no la admite.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Se ha seleccionado la háptica de DualSense físico, pero aún no se ha encontrado ningún dispositivo de audio de cuatro canales de un DualSense USB activo. Corvantis seguirá comprobándolo durante esta transmisión.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Tasa de bits: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>El host devolvió un error: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Comprobando el uso compartido de archivos del host...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>El uso compartido de archivos del host no está disponible.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Preparando los archivos del host...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>El uso compartido de archivos del host no está disponible. Reintentando...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Reintentando...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>No se pudieron abrir los archivos del host.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Los archivos del host están listos.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Los archivos del host están listos, pero la carpeta no se abrió. Compruebe %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>No se puede inicializar el decodificador de vídeo. Revise sus ajustes de streaming e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Conexión interrumpida. Reconectando... (%1 s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconectado</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>El PC host ha informado de un error grave de codificación de vídeo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Pruebe a desactivar el modo HDR, cambiar la resolución del streaming o cambiar la resolución de pantalla de su PC host.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Algo ha fallado en su PC host al iniciar la transmisión.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Asegúrese de no tener abierto ningún contenido protegido con DRM en su PC host. También puede probar a reiniciar su PC host.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Su conexión de red no ofrece un buen rendimiento. Reduzca la tasa de bits de vídeo en los ajustes o pruebe una conexión más rápida.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>No se ha recibido vídeo del host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Compruebe el cortafuegos y las reglas de reenvío de puertos para los puertos: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Conexión finalizada</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>No hay dispositivos compartidos</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Disponibles: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Ya se está reenviando otro dispositivo USB.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Este dispositivo USB no se puede reenviar.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>El reenvío USB no está disponible para este host.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Comprobando la compatibilidad del host con el reenvío USB</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Actualice Duduveri para usar la configuración automática del reenvío USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Active el reenvío USB en los ajustes de Duduveri y reinicie el host.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>El reenvío USB del host no está disponible. Compruebe su controlador y su configuración.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>No se pudo comprobar el reenvío USB del host. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Túnel USB conectado. Compruebe la disponibilidad del dispositivo en el host.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Liberando</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 ya no se está ejecutando en el host.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Vuelve a iniciarla desde la lista de aplicaciones del host para seguir transmitiendo.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Actualizando los archivos del host...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Desactivado en este stream</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>El micrófono está desactivado en este stream. Activa «Activar streaming del micrófono» en los ajustes y vuelve a iniciar el stream.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>No se pudo iniciar el micrófono.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Problema con el archivo de ajustes %1: %2. No se pudo conservar una copia antes de sobrescribirlo.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Problema con el archivo de ajustes %1: %2. Se conserva una copia de su estado anterior como %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>contiene un certificado o una clave de cliente ilegibles</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>está cortado en mitad de su lista de hosts</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>no se pudo leer por completo</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>contenía el host «%1» sin uuid, que por tanto no puede corresponderse con ningún host; se ha omitido, vuelva a emparejar ese host</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>contenía un segundo host con el uuid %1; se ha omitido</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>contenía un certificado ilegible del host «%1»; vuelva a emparejar ese host</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>no se pudo analizar</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>contenía una copia de seguridad dañada de la lista de hosts que había perdido el certificado del host «%1»; se conservó el de la lista</translation>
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
        <translation>Ajustes de pantalla</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ajustes del host</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Ajustes de entrada</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ajustes de mandos</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Ajustes de periféricos</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Compatibilidad y diagnóstico</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Ecosistema Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Reanudando %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Iniciando %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Error al iniciar %1: error %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Compruebe el cortafuegos y las reglas de reenvío de puertos para los puertos: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La conexión a Internet de este PC está bloqueando Corvantis. Es posible que el streaming por Internet no funcione mientras esté conectado a esta red.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Consejo:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Pulse %1 para desconectar la sesión</translation>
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
        <translation>El reenvío USB requiere Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>La configuración del túnel USB está incompleta.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>El túnel USB ya está en funcionamiento.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Empareje este host antes de reenviar dispositivos USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Se rechazó el certificado del host: certificado inesperado</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Se rechazó el certificado del host: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>El host envió una respuesta de túnel USB no válida.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>El host no pudo iniciar el reenvío USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>El host no pudo iniciar el reenvío USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>El túnel USB se cerró antes de que la conexión estuviera lista.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Falló la conexión con el servicio USB local: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Se perdió la conexión con el host: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Se agotó el tiempo de espera de la conexión del túnel USB.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win no está instalado.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Error de «usbipd state» (código de salida %1). Requiere usbipd-win 2.2.0 o posterior.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>No se pudo analizar la salida de «usbipd state».</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>No se pudo iniciar usbipd. Requiere usbipd-win 2.2.0 o posterior.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Uso compartido solicitado. Actualizando la lista de dispositivos…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Fin del uso compartido solicitado. Actualizando la lista de dispositivos…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>La elevación de privilegios se canceló o falló.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Compartir dispositivos USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Dispositivo cambiado: libérelo y vuelva a compartirlo</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>En uso por macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>No compartido</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Durante una transmisión, abra Dispositivos USB en la superposición y seleccione este dispositivo para activar el reenvío.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Si el uso compartido funciona, abra Dispositivos USB en la superposición y seleccione este dispositivo para activar el reenvío.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>El servicio de reenvío toma el control de un dispositivo compartido, que deja de estar disponible en este equipo.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Para recuperar un dispositivo durante una transmisión, libérelo desde el menú Dispositivos USB de la superposición o finalice la transmisión. Corvantis recuerda el uso compartido y no necesita confirmación de administrador.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Deje de compartirlo para recuperarlo localmente. Compartir toma el control del dispositivo y pide confirmación de administrador; la autorización se recuerda durante unos minutos.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Deje de compartirlo para recuperarlo. Compartir requiere confirmación de administrador, una vez por dispositivo.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>No se encontraron dispositivos USB.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>El servicio usbipd no se está ejecutando. Inicie el servicio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>El controlador de reenvío USB no se está ejecutando. Inicie VBoxUSBMon como administrador o reinicie Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>No se pudieron verificar el servicio y el controlador USB locales. Compruebe la instalación de usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Únase al grupo de chat de nuestra comunidad</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Añadir PC manualmente</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Actualización disponible para Corvantis: versión %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando la actualización...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP de conexión</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ajustes de pantalla</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Esta versión de Corvantis no está optimizada para su PC. Descargue la versión «%1» de Corvantis para obtener el mejor rendimiento de streaming.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis no ha detectado ningún decodificador de vídeo por hardware que funcione. El rendimiento del streaming puede verse muy afectado con esta configuración.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Haga clic en el botón Ayuda para obtener más información sobre cómo resolver este problema.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>La aceleración por hardware no funciona en XWayland. Continuar en XWayland puede empeorar el rendimiento del streaming. Pruebe a ejecutar con QT_QPA_PLATFORM=wayland o cambie a X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Haga clic en el botón Ayuda para obtener más información.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis ha detectado mandos sin asignación:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Haga clic en el botón Ayuda para saber cómo asignar sus mandos.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Introduzca la dirección IP de su PC host:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>¿No tiene un PC host propio?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 alquila hosts en la nube listos para transmitir.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
</TS>
