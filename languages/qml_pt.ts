<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>A procurar atualizações...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Não foi possível procurar atualizações.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Atualização disponível: versão %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Está a utilizar a versão mais recente.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Comunidade de Código Aberto Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>A Harrowfen reuniu uma grande comunidade de utilizadores e mantém um diálogo aprofundado com muitos deles. Orientada por este amplo feedback do mundo real, a comunidade construiu um conhecimento sistemático de redes e streaming e uma solução completa de vídeo, áudio, toque, comandos, rede e utilização em vários dispositivos, que continua a ser melhorada. O ecossistema abrange computadores de secretária, portáteis de jogo Android e Windows, televisores e boxes, projetores, dispositivos de RV e muito mais, e procura uma experiência de streaming mais elegante e sem cedências para jogos, multimédia, criação e colaboração remota.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Canal de vídeo</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Grupo de conversa</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Reportar problema</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Avisos de terceiros</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Este produto utiliza o usbipkit (%1), licenciado ao abrigo da LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>O Tolvane Duduveri é o servidor de streaming central do ecossistema Harrowfen e é instalado no dispositivo controlado. Liga os clientes Harrowfen a uma grande variedade de dispositivos para oferecer capacidades de streaming mais avançadas para jogos, criação, multimédia, controlo remoto e muito mais.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visitar agora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Imagem e streaming</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Tecnologia de captura própria</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC melhorado</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Codificação AMD melhorada</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Codificação por fatias</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Modo de baixa latência</translation>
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
        <translation>Entrada e interação</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Toque nativo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Caneta nativa</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Touchpad de precisão</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Rato virtual</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Comando DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Vibração HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Áudio e colaboração</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Áudio imersivo</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Vibração por áudio</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Microfone remoto</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sincronização da área de transferência</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Partilha de pastas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>As aplicações cliente funcionam como o controlador do servidor de streaming.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Ligações amigas</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Um cliente Android melhorado pela comunidade, com uma abordagem alternativa à entrada em dispositivos móveis, ao suporte de comandos e às funcionalidades da interface.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>O primeiro cliente Corvantis criado para o HarmonyOS NEXT, pioneiro do Corvantis no HarmonyOS e compatível com o ecossistema Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Uma ferramenta de rede virtual que liga clientes Corvantis a servidores Duduveri através da Internet pública quando não estão na mesma LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Não está disponível nenhum navegador externo.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Rede remota</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Rede IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Outra rede</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automático (predefinição)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Seleção automática com alternativa</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Início direto</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Em execução</translation>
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
        <translation>Retomar jogo</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Iniciar jogo</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Fechar jogo</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Início direto</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Inicia esta aplicação assim que o host é selecionado, sem passar pela grelha de aplicações.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ocultar jogo</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Oculta este jogo da grelha de aplicações. Para aceder aos jogos ocultos, clique com o botão direito no host e escolha %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Retomar jogo</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Fechar jogo</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Sem aplicações</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Este computador parece não ter aplicações ou algumas aplicações estão ocultas</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Selecione o endereço IP para se ligar a este PC:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Tem a certeza de que pretende fechar %1? Todo o progresso não guardado será perdido.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Definições de ecrã</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Selecionar ecrã:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Ecrã VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Modo de combinação de ecrãs:</translation>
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
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Escolha um estilo de fundo</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Escolha o estilo dos fundos aleatórios mostrados na lista de computadores. Pode alterar isto a qualquer momento nas Definições do software.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir mais tarde</translation>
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
        <translation>Valores demasiado altos para o seu PC ou ligação de rede podem causar atrasos, engasgos ou erros.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Resolução e FPS</translation>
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
        <translation>Nativa (sem o entalhe)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>As resoluções personalizadas não são oficialmente suportadas pelo GeForce Experience, pelo que este não definirá a resolução do ecrã do host. Terá de a definir manualmente durante o jogo.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Resoluções não suportadas pelo cliente ou pelo PC host podem causar erros de streaming.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Introduza uma resolução personalizada:</translation>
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
        <translation>Introduza uma taxa de fotogramas personalizada:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Rede e estabilidade</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Estas definições aplicam-se à próxima transmissão. O ajuste da taxa de bits e a proteção contra perda de pacotes podem ser usados de forma independente.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Ajustar a taxa de bits automaticamente (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Permite que um host Duduveri compatível reduza a taxa de bits do vídeo quando a rede está congestionada, até ao limite abaixo.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Limite da taxa de bits de vídeo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Taxa de bits de vídeo</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>A taxa de bits de vídeo mais alta que o ABR pode escolher. O FEC acrescenta largura de banda.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Reduza a taxa de bits em ligações mais lentas. Aumente a taxa de bits para melhorar a qualidade de imagem.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>A taxa de bits recomendada acompanha a resolução e a taxa de fotogramas. Introduzir um valor mantém-no fixo.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>O valor selecionado é mantido quando a resolução ou a taxa de fotogramas muda.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Usar a taxa de bits recomendada (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Proteção contra perda de pacotes (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Usa as definições de FEC do host. Requer um host compatível; caso contrário, é usado o comportamento predefinido do host.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Pede a um host compatível que escolha a redundância com base no feedback da rede. Caso contrário, é usado o comportamento predefinido do host.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>A percentagem fixa tem prioridade sobre as definições de FEC do host. 0% desativa o FEC; valores mais altos acrescentam mais largura de banda em relação aos dados de vídeo. Requer um host compatível.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Predefinição do host</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Percentagem fixa de FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Melhorias</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Melhoria de vídeo por IA (não suportada pela GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Melhoria de vídeo por IA (experimental)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Melhoria de vídeo por IA</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Melhora a qualidade do vídeo utilizando as capacidades de melhoria por IA da GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Esta funcionalidade aumenta a escala, reduz artefactos de compressão e melhora a nitidez do conteúdo transmitido.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Se disponível, certifique-se de que as definições adequadas (por exemplo, RTX Video Enhancement) estão ativadas na configuração do controlador da GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>A composição HDR tem vários problemas consoante a GPU utilizada; estamos a trabalhar nisso, mas por agora recomendamos usar o modo sem HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Atenção: usar esta funcionalidade em portáteis a funcionar com bateria pode gastar muita bateria.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Escala da resolução da transmissão</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Compõe a transmissão abaixo da resolução selecionada e aumenta a escala no cliente.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Substituições remotas</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Usadas em vez dos valores acima ao transmitir pela Internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Resolução remota</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Taxa de fotogramas remota</translation>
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
        <translation>A identidade de %1 mudou desde o emparelhamento: foi reinstalado ou outro computador responde no seu endereço. Emparelhar novamente passará a confiar na nova identidade.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>O computador %1 não está emparelhado. Abra o Corvantis para emparelhar antes de obter a lista de jogos.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>A estabelecer ligação ao PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>A emparelhar... Introduza &apos;%1&apos; em %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Emparelhamento concluído com êxito</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 já está emparelhado</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Falha ao ligar a %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>O computador %1 não está emparelhado. Abra o Corvantis para emparelhar antes de transmitir.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Falha ao ligar a %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Falha ao fechar a aplicação. Motivo: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>A estabelecer ligação ao PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>A fechar a aplicação...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>O computador %1 não está emparelhado. Abra o Corvantis para emparelhar antes de transmitir.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Falha ao ligar a %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Falha ao fechar a aplicação. Motivo: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Aplicação %1 não encontrada</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>A estabelecer ligação ao PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>A carregar a lista de aplicações...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Tem a certeza de que pretende fechar %1? Todo o progresso não guardado será perdido.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Aviso de código aberto e compatibilidade</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Sabemos que o código aberto não é fácil. Cada funcionalidade, cada teste, cada resposta e cada atualização de manutenção custam tempo e esforço a pessoas reais. A Harrowfen segue a GPLv3 para que todos os utilizadores possam obter o código-fonte, compreender o software, alterá-lo livremente e transmitir essas liberdades.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Liberdade e responsabilidade</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Mantenha os avisos originais de direitos de autor e de licença.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Indique claramente o que alterou.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Ao distribuir versões modificadas ou binárias, disponibilize o código-fonte correspondente, conforme exigido pela GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Não imponha termos adicionais que restrinjam a utilização, o estudo, a modificação ou a redistribuição por terceiros.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Não apoiaremos violações</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Para software que comprovadamente viole a GPL e cujos distribuidores se recusem a corrigir a violação, a Harrowfen não prestará trabalho dedicado de compatibilidade, recomendações, promoção nem distribuição conjunta.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Não se trata de criar conflitos. Isto protege o trabalho dos contribuidores e o direito de cada utilizador a obter, examinar e modificar o código-fonte.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Se a autorização, a disponibilidade do código-fonte ou a situação da licença de um projeto ainda não puderem ser verificadas, a comunidade manter-se-á cautelosa e agradece esclarecimentos dos seus programadores. Não classificaremos um projeto como infrator sem provas.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Acordo da comunidade</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Nos espaços da comunidade Harrowfen, é proibido usar este software para atividades ilegais, batota em jogos, desenvolvimento ou distribuição de cheats, ou condutas que violem os direitos de terceiros, e tal não terá o apoio da comunidade.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Respeite as licenças de código aberto e os direitos de autor dos autores originais.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Não promova na comunidade software com violações de licença comprovadas e por resolver.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Ao partilhar software, inclua sempre que possível a origem do projeto e as informações de licença.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Utilize, melhore e contribua para alternativas verdadeiramente livres e de código aberto.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Se a situação da licença de um programa não for clara, pergunte à comunidade antes de o promover.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Uma nota final</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>A liberdade do software não se sustenta sozinha. Vive graças à persistência de cada programador e à escolha de cada utilizador de a respeitar e proteger. Obrigado por ajudar a manter a comunidade de código aberto livre, transparente e acolhedora, e por respeitar as pessoas que a constroem.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Responsáveis da Comunidade de Código Aberto Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; não é um endereço de host.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>O emparelhamento falhou. Tente novamente.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>O host já não é conhecido.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Emparelhado</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Não emparelhado</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Não indicado</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Endereço ativo: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Nome de emparelhamento: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Endereço local: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Endereço remoto: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Endereço IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Endereço manual: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Endereço MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Estado do emparelhamento: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID do jogo em execução: %1</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de apresentação</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>O ecrã inteiro oferece geralmente o melhor desempenho, mas a janela sem margens pode funcionar melhor com funcionalidades como os Spaces do macOS, Alt+Tab, ferramentas de captura de ecrã, sobreposições no ecrã, etc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Janela sem margens</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Esticar a imagem</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ignora as proporções do cliente e do PC host, o que é necessário para mostrar sinais 3D Half-SBS (lado a lado) em dispositivos AR/XR que só suportam Full-SBS (normalmente 1920x1080 por olho, ou seja, uma resolução total de 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Desativar o V-Sync permite uma latência de composição inferior a um fotograma, mas pode causar tearing visível</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>O ritmo de fotogramas reduz os micro-engasgos atrasando os fotogramas que chegam demasiado cedo</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Ative o V-Sync para usar o ritmo de fotogramas.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Ativar HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>A transmissão suportará HDR, mas alguns jogos podem exigir um monitor HDR no PC host para ativar o modo HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>O streaming em HDR não é suportado neste PC.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Formato HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>O HDR10 (PQ) é o formato HDR padrão. O HLG oferece melhor compatibilidade com ecrãs SDR quando o HDR não está ativo no host.</translation>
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
        <translation>Cliente de computador multiplataforma da Harrowfen para Windows, Linux, macOS e Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Cliente Android da Harrowfen para telemóveis, tablets, televisores, sistemas multimédia de automóvel e dispositivos Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Cliente nativo da Harrowfen para HarmonyOS NEXT em telemóveis, tablets e dispositivos 2 em 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Cliente Quillmere para iPhone e iPad, pensado para toque e compatível com comandos</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Cliente nativo da Harrowfen para macOS com HDR, áudio, área de transferência e entrada melhorados</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Telemóvel Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tablet Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV Box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Autorrádio Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Telemóvel HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tablet HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 em 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR avançado</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Taxa de bits inteligente</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Colaboração no ambiente de trabalho</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Vibração DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Sincronização precisa de fotogramas</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Vibração por áudio</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Supermenu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Toque nativo</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Caneta nativa</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Microfone remoto</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Mira por giroscópio</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Interface pensada para toque</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Ideal para comandos</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Widgets na transmissão</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Melhoria de imagem</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Áudio imersivo</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Sincronização da área de transferência</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Entrada de baixa latência</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Visitar agora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Plataformas suportadas</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Funcionalidades em destaque</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Ligações oficiais</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Acerca da Comunidade de Código Aberto Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Construído em torno de</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>para combinar streaming de baixa latência, sincronização precisa e apresentação HDR completa.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>num único caminho de entrada para jogos, criação e controlo remoto.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Reúne</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>para levar o streaming do entretenimento à criação e à colaboração.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Os ficheiros do host estão prontos no Explorador de Ficheiros.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Os ficheiros do host não estão montados nesta sessão.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Não foi possível abrir os ficheiros do host no Explorador de Ficheiros.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>A capacidade de mapeamento de ficheiros não está disponível</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ID de item VFS de mapeamento de ficheiros inválido: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Os ficheiros do host estão prontos.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Os ficheiros do host estão prontos. Alguns itens grandes ou demasiado aninhados foram ignorados.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Os ficheiros do host estão prontos no Explorador de Ficheiros. Alguns itens grandes ou demasiado aninhados foram ignorados.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Os ficheiros do host não estão disponíveis.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Não foi possível atualizar a cópia local dos ficheiros do host.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Não foi possível criar a cópia local dos ficheiros do host.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Não foi possível copiar os ficheiros do host.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Não foi possível escrever o ficheiro local: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>O navegador de ficheiros do host integrado no Corvantis ainda não está disponível.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Os ficheiros do host não podem ser montados sem uma sessão ativa com o host.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Os ficheiros do host não podem ser montados porque a árvore de ficheiros remota não está disponível.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Não está disponível nenhum fornecedor de montagem de ficheiros do host.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>O cliente do protocolo de mapeamento de ficheiros não está disponível</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>A pasta partilhada não foi encontrada</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>O item remoto não foi encontrado</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Não é possível abrir uma pasta para leitura</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>O identificador de leitura não está aberto</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Não é possível ler uma pasta</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Não foi possível abrir a pasta dos ficheiros do host.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>A resposta de capacidades não era JSON válido: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Falta o endereço do host, a porta HTTPS, o certificado ou o UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Tempo esgotado ao obter a capacidade de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>A resposta da capacidade de mapeamento de ficheiros é demasiado grande</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>O certificado do host de mapeamento de ficheiros não corresponde</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Não são permitidos redirecionamentos da capacidade de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>O pedido de capacidades falhou com HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>O upgrade do WebSocket de mapeamento de ficheiros foi rejeitado: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>O cabeçalho accept do WebSocket de mapeamento de ficheiros é inválido</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>A resposta de upgrade do WebSocket de mapeamento de ficheiros é demasiado grande</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Tempo esgotado à espera do upgrade do WebSocket de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>A capacidade de mapeamento de ficheiros não está disponível: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>O URL da sessão de mapeamento de ficheiros é inválido</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Tempo esgotado ao abrir a ligação TLS de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Falha ao escrever o pedido de upgrade do WebSocket de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>A sessão WebSocket de mapeamento de ficheiros não está ligada</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Falha ao escrever a mensagem WebSocket de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Já está em curso uma RPC de mapeamento de ficheiros</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>O ID da resposta RPC de mapeamento de ficheiros não corresponde ao pedido</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Resposta RPC de mapeamento de ficheiros inesperada: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>A RPC de mapeamento de ficheiros devolveu um erro</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Flags de trama WebSocket não suportadas</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Trama WebSocket mascarada recebida do host</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Opcode WebSocket inesperado %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Comprimento de trama WebSocket inválido</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>A trama WebSocket é demasiado grande</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Trama de controlo WebSocket inválida</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket fechado pelo host</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>A mensagem WebSocket é demasiado grande</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Trama de texto WebSocket inesperada</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Trama de continuação WebSocket inesperada</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>O texto WebSocket não era UTF-8 válido</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Tempo esgotado à espera de uma trama WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Falha ao enviar o pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>A resposta WebSocket não era JSON válido: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Resposta inesperada do teste de mapeamento de ficheiros: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Nenhuma pasta do host está partilhada. No PC host, clique com o botão direito do rato numa pasta e partilhe-a com o Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>A partilha de ficheiros do host está ativada, mas ainda não está pronta.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>A partilha de ficheiros do host está à espera de um token de sessão. Tente novamente dentro de momentos.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Não partilhado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Não foi possível verificar a partilha de ficheiros do host: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>A iniciar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Os ficheiros do host estão prontos. As pastas partilhadas são só de leitura nesta sessão.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Não foi possível abrir os ficheiros do host.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Não foi possível ligar os ficheiros do host: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Não foi possível listar a raiz dos ficheiros do host: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Não foi possível preparar os ficheiros do host.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Os ficheiros do host estão prontos.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Este host não oferece partilha de ficheiros.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Teclado no ecrã</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocesso</translation>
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
        <translation>Perfil de brilho HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Controla os metadados de ecrã usados pelo ecrã virtual do Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR ativo</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Ative o HDR para usar</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Usar predefinições do host</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Detetar o ecrã do cliente automaticamente</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Definir o brilho manualmente</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Não são enviados valores de brilho. O Tolvane Duduveri usará as predefinições nele configuradas.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>O ecrã HDR é detetado quando a transmissão começa. A deteção automática está atualmente disponível no Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Use valores calibrados quando a deteção do ecrã não estiver disponível ou reportar metadados imprecisos.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Brilho máximo</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Brilho mínimo</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Brilho em ecrã inteiro</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Intervalo de luminância HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Escala PQ percetual · arraste os marcadores para ajustar. As posições mostram níveis do sinal HDR, não o brilho real do ecrã.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Branco SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Limite PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Introduza os valores por esta ordem: mínimo ≤ ecrã inteiro ≤ brilho máximo.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR não suportado</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Ver todas as aplicações</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Estado do PC: %1</translation>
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
        <translation>Selecionar IP de ligação</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Acordar PC</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testar rede</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Mudar o nome do PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Eliminar PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalhes</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Só podem ser usados como fundo ficheiros de imagem locais</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>O ficheiro de imagem selecionado não está disponível</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Formato de imagem não suportado</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Não foi possível descodificar a imagem selecionada</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL de imagem de fundo inválido</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>A imagem de fundo tem mais de 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>O servidor de fundos devolveu uma resposta vazia</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Não foi possível carregar a imagem de fundo. Experimente outra imagem.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Não foi possível descodificar a imagem de fundo</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>A imagem de fundo já não está disponível. Atualize-a e tente novamente.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Não foi possível criar a pasta de exportação de fundos</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Não foi possível escrever o ficheiro</translation>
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
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Definições de áudio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configuração de áudio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Som surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Som surround 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Som surround 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Silenciar os altifalantes do PC host durante a transmissão</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Tem de reiniciar qualquer jogo em curso para que esta definição tenha efeito</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Silenciar o áudio da transmissão quando o Corvantis não for a janela ativa</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Silencia o áudio do Corvantis quando sai da transmissão com Alt+Tab ou clica noutra janela.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Ativar transmissão do microfone (teste)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Modo de combinação de ecrãs</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Controlo de ecrã do Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Definições do host</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Otimizar as definições do jogo para streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Fechar a aplicação no PC host ao terminar a transmissão</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Isto fechará a aplicação ou o jogo que está a transmitir quando terminar a transmissão. Perderá todo o progresso não guardado!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Escolha uma imagem de fundo</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Ficheiros de imagem (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Definições do software</translation>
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
        <translation>Modo de apresentação da janela</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Escolha como o Corvantis abre quando a aplicação é iniciada.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximizada</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Lembrar a posição e o tamanho da janela</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Restaura a posição e o tamanho anteriores da janela da próxima vez que o Corvantis for iniciado.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Escolha o fundo mostrado na lista de computadores e nas páginas de aplicações partilhadas.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Origem do fundo</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Escolha fotografia, anime, uma API personalizada, uma imagem local ou nenhum fundo.</translation>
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
        <translation>API personalizada</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Imagem local</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Opacidade da camada sobre o fundo</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Ajusta a opacidade da camada escura sobre as imagens de fundo. 0% mantém a imagem nítida; 100% torna-a totalmente escura.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API de imagem de fundo</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Introduza uma API de imagens ou o URL direto de uma imagem. Deixar vazio restaura Fotografia.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Imagem de fundo local</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Escolha uma imagem JPG, PNG, WebP ou BMP. Também pode arrastar uma imagem para a lista de computadores para substituir o fundo.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Restaurar o fundo predefinido</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Limpa a API personalizada e a imagem local e volta a Fotografia.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar predefinição</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Notificações e integrações</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Mostrar avisos de qualidade da ligação</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Mostrar avisos de configuração</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integração com o Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Atualiza o seu estado no Discord para mostrar o nome do jogo que está a transmitir.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Manter o ecrã ligado durante a transmissão</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Impede que a proteção de ecrã arranque ou que o ecrã entre em suspensão durante a transmissão.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Procura novas versões do Corvantis quando a aplicação é iniciada.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Otimizar o rato para ambiente de trabalho remoto em vez de jogos</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Permite um controlo contínuo do rato sem capturar o cursor do cliente. É ideal para utilização como ambiente de trabalho remoto, mas não funciona na maioria dos jogos.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Pode alternar isto durante a transmissão com Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTA: devido a um erro no GeForce Experience, esta opção pode não funcionar corretamente se o PC host tiver vários monitores.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Mostrar cursor local</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Torna o cursor do rato do cliente visível na transmissão.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Pode alternar isto durante a transmissão com Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Trocar os botões esquerdo e direito do rato</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Trocar as teclas Alt e Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inverter o sentido de deslocamento do rato</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Capturar atalhos de teclado do sistema</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Permite capturar atalhos de teclado de todo o sistema, como Alt+Tab, que normalmente seriam tratados pelo sistema operativo do cliente durante a transmissão.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>NOTA: alguns atalhos de teclado, como Ctrl+Alt+Del no Windows, não podem ser intercetados por nenhuma aplicação, incluindo o Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Escolha quando os atalhos de teclado do sistema são capturados.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>em ecrã inteiro</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Entrada tátil</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Usar o ecrã tátil como trackpad virtual</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Quando assinalado, o ecrã tátil funciona como um trackpad. Quando não assinalado, o ecrã tátil controla diretamente o ponteiro do rato.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Usar entrada de touchpad de precisão quando disponível</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Envia contactos multitoque nativos do trackpad para hosts Duduveri compatíveis. Os dispositivos e hosts sem suporte recorrem à entrada de ponteiro. As alterações aplicam-se à próxima transmissão.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Vibração do DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Envia o PCM original para os canais 3 e 4 de um DualSense ligado por USB. O endpoint é verificado antes de ligar. As alterações aplicam-se à próxima transmissão.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Recebe um sinal de vibração compacto e analisado e reprodu-lo através dos motores de vibração do comando ligado. As alterações aplicam-se à próxima transmissão.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense físico (vibração HD nativa)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense simulado (vibração analisada)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Definições do comando</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Trocar os botões A/B e X/Y do comando</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Muda os comandos para uma disposição de botões ao estilo Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Zona morta do joystick</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ignora desvios do joystick abaixo desta percentagem, por exemplo para compensar um joystick com drift. 0% envia a entrada do joystick sem alterações.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Manter o comando n.º 1 sempre ligado</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Obriga um comando a estar sempre ligado ao host, mesmo que nenhum comando esteja realmente ligado a este PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Ative esta opção apenas ao transmitir um jogo que não suporte comandos ligados depois do arranque.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Ativar o controlo do rato com o comando mantendo premido o botão &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Enquanto isto estiver desativado, manter %1 premido abre em vez disso o menu sobreposto da transmissão.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Processar a entrada do comando quando o Corvantis estiver em segundo plano</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permite que o Corvantis capture a entrada dos comandos mesmo que não seja a janela em foco</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Combinação para sair com o comando</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Predefinição)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Escolha a combinação de botões que termina a transmissão. Use alternativas se a predefinida não funcionar no seu dispositivo.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Pipeline de vídeo</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Descodificador de vídeo</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forçar descodificação por software</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forçar descodificação por hardware</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Ativar YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bom para transmitir o ambiente de trabalho e jogos com muito texto, mas não recomendado para jogos rápidos.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Encontrar PCs na rede local automaticamente (recomendado)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Detetar ligações bloqueadas automaticamente (recomendado)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Mostrar estatísticas de desempenho durante a transmissão</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Mostra informações de desempenho da transmissão em tempo real.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Pode alterná-las a qualquer momento durante a transmissão com %1 ou %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>A sobreposição de desempenho não é suportada no Steam Link nem no Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Posição do menu sobreposto</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Com um comando ligado, manter %1 premido também abre o menu enquanto esta opção não estiver em Desativado (o Rato pelo comando tem de estar desligado).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Margem esquerda</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Botão flutuante (predefinição)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Falta o dispositivo de captura de áudio. Reinstalar o GeForce Experience deverá resolver este erro.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Sem teclado? Prima %1 para abrir o teclado no ecrã.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Menu sobreposto</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Ações rápidas</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Posição do menu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Ficheiros do host</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Dispositivos USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Ativar dispositivo</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar ecrã inteiro</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Rato pelo comando</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Sair do Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Estatísticas de desempenho</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Modo do rato</translation>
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
        <translation>Libertar o rato</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Colar área de transferência</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Bloquear ponteiro na região</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Margem esquerda</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Botão flutuante</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>A procurar</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Nenhum dispositivo encontrado</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>A ligar — selecione para cancelar</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Ligado — selecione para libertar</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>A libertar</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Selecione para ativar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>A verificar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Não foi possível guardar a identidade do cliente em %1; o emparelhamento não será feito</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Não foi possível guardar a lista de hosts em %1: não é possível escrever no ficheiro; o emparelhamento não será feito</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Emparelhado com %1, mas não foi possível guardar a lista de hosts em %2; o cliente não se lembrará do emparelhamento</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Computadores</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Não foi possível ligar ao PC especificado.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A ligação à Internet deste PC está a bloquear o Corvantis. O streaming pela Internet pode não funcionar enquanto estiver ligado a esta rede.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Clique no botão Ajuda para ver possíveis soluções.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Não foi possível abrir a lista de aplicações de %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Não há endereços IP de ligação disponíveis para %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Escolha o endereço IP para se ligar a %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>A versão do GeForce Experience em %1 não é suportada por esta versão do Corvantis. Tem de atualizar o Corvantis para transmitir a partir de %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>A procurar</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Nenhum computador</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>A deteção automática de PCs está desativada. Adicione o seu PC manualmente.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>A procurar hosts compatíveis na rede local...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>A deteção automática de PCs não está disponível aqui. Adicione o seu PC pelo endereço com o botão Adicionar PC (+) no canto superior direito.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Introduza %1 no PC host. Esta janela fechará quando o emparelhamento estiver concluído.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Se o PC host estiver a executar o Duduveri, aceda à interface web do Duduveri para introduzir o PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Tem a certeza de que pretende remover &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Não foi possível realizar o teste de rede porque nenhum dos servidores de teste de ligação do Corvantis estava acessível a partir deste PC. Verifique a sua ligação à Internet ou tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Esta rede não parece estar a bloquear o Corvantis. Se continuar a ter problemas de ligação, verifique as definições da firewall do seu PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Se estiver a tentar transmitir pela Internet, instale a Corvantis Internet Hosting Tool no seu PC de jogos e execute o Internet Streaming Tester incluído para verificar a ligação à Internet do PC de jogos.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A ligação de rede atual do seu PC parece estar a bloquear o Corvantis. O streaming pela Internet pode não funcionar enquanto estiver ligado a esta rede.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>As seguintes portas de rede foram bloqueadas:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>O Corvantis está a testar a sua ligação de rede para determinar se alguma porta necessária está bloqueada.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Isto pode demorar alguns segundos…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Introduza o novo nome deste PC:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Não foi possível mudar o IP de ligação de %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotografia foi restaurada.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Não foi possível carregar o fundo local. Fotografia foi restaurada.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Largue uma imagem local de cada vez.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Largue para definir a imagem de fundo</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Guardar imagem de fundo</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Atualizar imagem de fundo</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Aguarde pelo menos 10 segundos entre atualizações.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Escolha onde guardar</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Ficheiros de imagem (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Imagens Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Imagem guardada em: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Falha ao guardar: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Resultado da gravação</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Não foi possível adicionar %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>a sua resposta não pôde ser interpretada como um host</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>não enviou nenhum ID único, pelo que não pode ser distinguido de outros anfitriões</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>O PIN do PC não corresponde. Tente novamente.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Não é possível emparelhar enquanto uma sessão anterior ainda estiver em execução no PC host. Feche os jogos em execução ou reinicie o PC host e tente emparelhar novamente.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>O emparelhamento falhou. Tente novamente.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Já está em curso outra tentativa de emparelhamento.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>O GeForce Experience devolveu um erro: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>O jogo em execução não foi iniciado por este PC. Tem de fechar o jogo manualmente no PC host ou usar o dispositivo que o iniciou.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Não está disponível nenhum navegador externo.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>A verificar o ambiente…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>O módulo de kernel USB/IP não está carregado. O Corvantis carrega-o automaticamente quando partilha um dispositivo.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>O controlador USB não está em execução. Inicie o VBoxUSBMon como administrador ou reinicie o Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Não foi possível verificar o serviço de partilha USB incluído. Reinstale o Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Não foi possível verificar o ambiente de partilha USB. Verifique a instalação do usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Não foi possível verificar o serviço e o controlador USB. Verifique a instalação do usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Pronto</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Serviço em execução</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Instalado (v%1). O daemon usbipd não está em execução; o Corvantis inicia-o quando partilha um dispositivo.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Instalado (v%1). O serviço usbipd não está em execução.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Falta o serviço de partilha USB incluído. Reinstale o Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Não instalado. A ferramenta usbip é necessária para partilhar dispositivos USB. Instale o pacote USB/IP da sua distribuição (usbip-utils ou linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Não instalado. O usbipd-win é necessário para partilhar dispositivos USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Reencaminhamento de dispositivos USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Partilhe comandos locais e outros periféricos com o host de streaming. O reencaminhamento é confirmado por dispositivo durante a transmissão e pode ser interrompido a qualquer momento.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Ativar o reencaminhamento de dispositivos USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Quando desativado, a transmissão não procura nem inicia nenhum serviço de reencaminhamento USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Serviço de partilha USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Instalar / Reparar</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Dispositivos partilhados</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Escolha os dispositivos que podem ser reencaminhados para o host de streaming. Partilhar assume o controlo do dispositivo neste computador.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Gerir dispositivos…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Disponibilidade dos dispositivos</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Os dispositivos geridos pelo próprio macOS — teclados, ratos, armazenamento e câmaras — aparecem como &quot;Em uso pelo macOS&quot; e não podem ser partilhados sem acesso de administrador.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Enquanto um dispositivo está partilhado, fica sob o controlo do controlador USB/IP e deixa de funcionar neste computador até o libertar. A primeira partilha pede confirmação do administrador; a autorização é lembrada durante alguns minutos.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Entrada de voz</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>O áudio do microfone não passa pelo reencaminhamento USB. Use a funcionalidade de microfone da transmissão para a voz.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>O reencaminhamento USB requer Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Não foi possível obter uma imagem de fundo. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Tempo esgotado ao transferir o fundo</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Cadeia de redirecionamento do Pipw inválida</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Imagem do Pipw inválida ou demasiado grande</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>A imagem do Pipw excede o limite de 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Redirecionamento do Pipw inválido</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>A API do Pipw não devolveu um redirecionamento de imagem</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>A imagem do Pipw não está disponível</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Esta imagem de fundo não está disponível. Experimente outra imagem.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>A atualização na aplicação não é suportada nesta instalação.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Já está em curso uma atualização.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>O URL de atualização é inválido.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>O pacote de atualização não foi encontrado para esta versão.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>O pacote de atualização tem informações de integridade inválidas.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Não é possível escrever na pasta atual do Corvantis. Mova o Corvantis para um local com permissão de escrita, execute-o com permissões suficientes ou transfira e instale a atualização manualmente.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Não foi possível criar uma pasta temporária para a atualização.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Não foi possível criar o pacote de atualização no disco.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>A transferir a atualização...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Não há espaço livre suficiente no disco para a atualização. São necessários cerca de %1 MB livres.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Não foi possível determinar o espaço livre em disco para a atualização.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Falha ao escrever o pacote de atualização no disco.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>A transferir a atualização... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>A transferir a atualização... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Falha ao transferir a atualização: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>A verificar a atualização...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Não foi possível preparar o instalador da atualização.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Não foi possível iniciar o atualizador.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>A instalar a atualização e a reiniciar o Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Não foi possível verificar o pacote de atualização transferido.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>O pacote de atualização transferido falhou a verificação de integridade.</translation>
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
        <translation>A fechar %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Seguir o host</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Usa a definição do host Duduveri sem a substituir.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Modo sem operação</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Envia o modo sem operação e mantém a disposição atual dos ecrãs.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Modo de ativação</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Ativa o ecrã selecionado para a transmissão.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Modo de transmissão principal</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Ativa o ecrã selecionado e define-o como principal.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Modo de transmissão secundário</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Mantém o ecrã principal atual e usa o ecrã selecionado como secundário.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Modo de transmissão exclusiva</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Usa apenas o ecrã selecionado e desativa os restantes.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Selecionar IP de ligação</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Aviso: este endereço ainda não foi verificado por consulta.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Automático&quot; usa a seleção de endereço predefinida com alternativa automática. Selecionar um IP específico fixa a ligação a esse endereço.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>O host deixou de responder (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Verifique se está ligado e com ligação à rede e inicie a transmissão novamente.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Ligação lenta ao PC
Reduza a taxa de bits</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Ligação fraca ao PC</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>A versão do GeForce Experience em %1 não é suportada por esta versão do Corvantis. Tem de atualizar o Corvantis para transmitir a partir de %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>A opção de ativar o modo de rato para ambiente de trabalho remoto pode causar problemas em jogos.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>A opção de forçar a descodificação por software pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou AV1 sem suporte da GPU. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>O software ou a GPU do host não suporta codificação AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou HEVC sem suporte da GPU. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>O PC host não suporta codificação HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou H.264 sem suporte da GPU. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>O PC host e o PC cliente não suportam os mesmos codecs de vídeo. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>A GPU do cliente não suporta descodificação H.264. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>O HDR não é suportado com o codec H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>O PC host não suporta streaming em HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou HDR sem suporte da GPU. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>A GPU deste PC não suporta descodificação AV1 Main10 para streaming em HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>A GPU deste PC não suporta descodificação HEVC Main10 para streaming em HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>A GPU deste PC não suporta descodificação HEVC ou AV1 de 10 bits para streaming em HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>O PC host e o PC cliente não suportam os mesmos codecs de vídeo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>O PC host não suporta streaming em YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>O PC host não suporta streaming em YUV 4:4:4 com o codec de vídeo selecionado.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou YUV 4:4:4 sem suporte da GPU. Isto pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>A GPU deste PC não suporta descodificação YUV 4:4:4 com o codec de vídeo selecionado.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>É necessário o GeForce Experience 3.0 ou superior para streaming em 4K.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>A definição de som surround selecionada não é suportada pelo dispositivo de áudio atual.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Falha ao abrir o dispositivo de áudio. O áudio estará indisponível nesta sessão.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Um comando ligado não tem mapeamento e não poderá ser usado. Consulte a ajuda do Corvantis para resolver isto.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>A GPU do PC host não suporta streaming com resoluções de vídeo acima de 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Resoluções de vídeo acima de 4K não são suportadas pelo codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>O codec selecionado e a definição de forçar descodificação por hardware não são compatíveis. A GPU deste PC não suporta a descodificação do codec escolhido.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Não é possível forçar a descodificação por hardware porque a GPU deste PC não suporta descodificação por hardware.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Foi selecionada a vibração do DualSense físico, mas ainda não foi encontrado nenhum endpoint de áudio de quatro canais de um DualSense USB ativo. O Corvantis continuará a verificar durante esta transmissão.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>A verificar</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Taxa de bits: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>O host devolveu um erro: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>A verificar a partilha de ficheiros do host...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>A partilha de ficheiros do host não está disponível.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>A preparar os ficheiros do host...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>A partilha de ficheiros do host não está disponível. A tentar novamente...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> A tentar novamente...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>A preparar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Não foi possível abrir os ficheiros do host.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Os ficheiros do host estão prontos.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Os ficheiros do host estão prontos, mas a pasta não abriu. Verifique %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Não foi possível inicializar o descodificador de vídeo. Verifique as definições de streaming e tente novamente.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Ligação interrompida. A restabelecer... (%1s)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Ligação restabelecida</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>O PC host comunicou um erro fatal de codificação de vídeo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Experimente desativar o modo HDR, alterar a resolução da transmissão ou alterar a resolução do ecrã do PC host.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Ocorreu um problema no PC host ao iniciar a transmissão.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Certifique-se de que não tem conteúdo protegido por DRM aberto no PC host. Também pode experimentar reiniciar o PC host.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>A sua ligação de rede não está a ter um bom desempenho. Reduza a taxa de bits do vídeo ou experimente uma ligação mais rápida.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Não foi recebido vídeo do host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Verifique a firewall e as regras de reencaminhamento de portas para a(s) porta(s): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Ligação terminada</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>A procurar</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Nenhum dispositivo partilhado</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Disponíveis: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Já está a ser reencaminhado outro dispositivo USB.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Este dispositivo USB não pode ser reencaminhado.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>O reencaminhamento USB não está disponível para este host.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>A verificar o suporte do host para reencaminhamento USB</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Atualize o Duduveri para utilizar a configuração automática do reencaminhamento USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Ative o reencaminhamento USB nas definições do Duduveri e reinicie o host.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>O reencaminhamento USB do host não está disponível. Verifique o controlador e as definições.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Não foi possível verificar o reencaminhamento USB do host. Tente novamente.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Túnel USB ligado. Verifique a disponibilidade do dispositivo no host.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>A libertar</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 já não está em execução no anfitrião.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Inicie-a novamente a partir da lista de aplicações do anfitrião para continuar a transmitir.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>A atualizar</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>A atualizar os ficheiros do host...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Desligado nesta transmissão</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>O microfone está desligado nesta transmissão. Ative &quot;Ativar transmissão do microfone&quot; nas definições e inicie a transmissão novamente.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Não foi possível iniciar o microfone.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>O ficheiro de definições %1 %2, e não foi possível guardar uma cópia antes de ser substituído.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>O ficheiro de definições %1 %2. Foi guardada uma cópia do seu estado anterior como %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>contém um certificado ou uma chave de cliente ilegível</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>foi cortado a meio da lista de hosts</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>não pôde ser lido na totalidade</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>continha o host &quot;%1&quot; sem uuid, pelo que não pode ser associado a nenhum host; foi omitido, emparelhe esse host novamente</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>continha um segundo host com o uuid %1; foi omitido</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>continha um certificado ilegível do host &quot;%1&quot;; emparelhe esse host novamente</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>não pôde ser interpretado</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>continha uma cópia de segurança danificada da lista de anfitriões que perdeu o certificado do anfitrião &quot;%1&quot;; foi mantido a partir da lista</translation>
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
        <translation>Definições de ecrã</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Definições de áudio</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Definições do host</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Definições de entrada</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Definições do comando</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Definições de periféricos</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Avançadas</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Ecossistema Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>A retomar %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>A iniciar %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Falha ao iniciar %1: erro %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Verifique a firewall e as regras de reencaminhamento de portas para a(s) porta(s): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A ligação à Internet deste PC está a bloquear o Corvantis. O streaming pela Internet pode não funcionar enquanto estiver ligado a esta rede.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Dica:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Prima %1 para terminar a sessão</translation>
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
        <translation>O reencaminhamento USB requer Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>A configuração do túnel USB está incompleta.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>O túnel USB já está em execução.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Emparelhe com este host antes de reencaminhar dispositivos USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>O certificado do host foi rejeitado: certificado inesperado</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>O certificado do host foi rejeitado: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>O host enviou uma resposta inválida do túnel USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>O host não conseguiu iniciar o reencaminhamento USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>O host não conseguiu iniciar o reencaminhamento USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>O túnel USB foi fechado antes de a ligação estar pronta.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Falha na ligação ao serviço USB local: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Perdeu-se a ligação ao host: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>A ligação do túnel USB excedeu o tempo limite.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>O usbipd-win não está instalado.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>O comando usbipd state falhou (código de saída %1). Requer usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Não foi possível interpretar a saída do usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Não foi possível iniciar o usbipd. Requer usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Partilha pedida. A atualizar a lista de dispositivos…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Fim da partilha pedido. A atualizar a lista de dispositivos…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>A elevação de privilégios foi cancelada ou falhou.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Partilhar dispositivos USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Dispositivo alterado — liberte e partilhe novamente</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Em uso pelo macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Partilhado</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Não partilhado</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Durante uma transmissão, abra Dispositivos USB na sobreposição e selecione este dispositivo para ativar o reencaminhamento.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Se a partilha for bem-sucedida, abra Dispositivos USB na sobreposição e selecione este dispositivo para ativar o reencaminhamento.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Um dispositivo partilhado fica sob o controlo do serviço de reencaminhamento e deixa de estar disponível neste computador.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Para recuperar um dispositivo durante a transmissão, liberte-o no menu Dispositivos USB da sobreposição ou termine a transmissão. A partilha é memorizada pelo Corvantis e não requer confirmação do administrador.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Pare de partilhar para o voltar a usar localmente. A partilha assume o controlo do dispositivo e pede confirmação do administrador; a autorização é lembrada durante alguns minutos.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Pare de partilhar para o recuperar. A partilha requer confirmação do administrador, uma vez por dispositivo.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Nenhum dispositivo USB encontrado.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Parar de partilhar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>O serviço usbipd não está em execução. Inicie o serviço e tente novamente.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>O controlador de reencaminhamento USB não está em execução. Inicie o VBoxUSBMon como administrador ou reinicie o Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Não foi possível verificar o serviço e o controlador USB locais. Verifique a instalação do usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Junte-se ao grupo de conversa da comunidade</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Adicionar PC manualmente</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Atualização disponível para o Corvantis: versão %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>A preparar a atualização...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP de ligação</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Definições de ecrã</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Esta versão do Corvantis não está otimizada para o seu PC. Transfira a versão &apos;%1&apos; do Corvantis para obter o melhor desempenho de streaming.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>O Corvantis não detetou nenhum descodificador de vídeo com aceleração por hardware funcional. O desempenho do streaming pode ficar gravemente afetado nesta configuração.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Clique no botão Ajuda para obter mais informações sobre como resolver este problema.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>A aceleração por hardware não funciona no XWayland. Continuar no XWayland pode prejudicar o desempenho do streaming. Experimente executar com QT_QPA_PLATFORM=wayland ou mude para X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Clique no botão Ajuda para obter mais informações.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>O Corvantis detetou comandos sem mapeamento:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Clique no botão Ajuda para saber como mapear os seus comandos.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem a certeza de que pretende sair?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Introduza o endereço IP do seu PC host:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Não tem um PC host próprio?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 aluga hosts na nuvem prontos para streaming.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
</TS>
