<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>有可用更新：版本 %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen 开源社区</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen 汇聚了庞大的用户社区，并与其中许多用户保持着深入交流。在广泛的真实反馈指引下，社区对网络与串流形成了系统化的理解，并构建了一套覆盖视频、音频、触控、手柄、网络与多设备使用的完整方案，且在持续改进。生态覆盖台式电脑、Android 与 Windows 掌机、电视与机顶盒、投影仪、VR 设备等，致力于为游戏、影音、创作与远程协作带来更优雅、更无妥协的串流体验。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>官网</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频频道</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>交流群</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>提交问题</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>法律声明</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>第三方声明</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>本产品使用了 usbipkit (%1)，依据 LGPLv3 授权。</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务端</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri 是 Harrowfen 生态的核心串流服务端，安装在被控设备上。它将 Harrowfen 客户端与各类设备相连，为游戏、创作、影音、远程控制等场景提供更强大的串流能力。</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>立即访问</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>画面与串流</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>自研采集技术</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>增强 WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>增强 AMD 编码</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>分片编码</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>低延迟模式</translation>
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
        <translation>输入与交互</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>原生触控</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>原生手写笔</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>精确式触控板</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>虚拟鼠标</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense 手柄</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD 震动</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>超级菜单</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>音频与协作</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>沉浸式音频</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>音频震动</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>远程麦克风</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>剪贴板同步</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>文件夹共享</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>客户端应用作为串流服务端的控制端。</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>友情链接</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>社区增强版 Android 客户端，在移动端输入、手柄支持和界面功能上另辟蹊径。</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>首个为 HarmonyOS NEXT 打造的 Corvantis 客户端，率先将 Corvantis 带到 HarmonyOS，并兼容 Harrowfen 生态。</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>一款虚拟组网工具，可在 Corvantis 客户端与 Duduveri 服务端不在同一局域网时，通过公网将二者连接。</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>没有可用的外部浏览器。</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>远程网络</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 网络</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>其他网络</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>自动（默认）</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>自动选择，可回退</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>直接启动</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>启动游戏</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>直接启动</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>选中主机后立即启动此应用，跳过应用选择列表。</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>隐藏游戏</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>在应用列表中隐藏此游戏。要查看隐藏的游戏，请右键单击主机并选择 %1。</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>退出游戏</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>没有应用</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>这台电脑似乎没有任何应用，或部分应用已被隐藏</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>选择连接此电脑所用的 IP 地址：</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>确定要退出 %1 吗？所有未保存的进度都将丢失。</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>选择显示器：</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>默认</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD 显示器</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>屏幕组合模式：</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>摄影</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>选择背景风格</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>选择电脑列表中随机背景的风格。您可以随时在软件设置中更改。</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>稍后决定</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>设置值超出电脑或网络的承受能力时，可能导致延迟、卡顿或错误。</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>分辨率和帧率</translation>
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
        <translation>原生</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>原生（不含刘海）</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience 未正式支持自定义分辨率，因此不会设置主机的显示分辨率。您需要在游戏中手动设置。</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>客户端或主机不支持的分辨率可能导致串流错误。</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>输入自定义分辨率：</translation>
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
        <translation>自定义（%1 FPS）</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>输入自定义帧率：</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>网络与稳定性</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>这些设置将在下次串流时生效。码率调节和丢包保护可以分别使用。</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>自动调节码率 (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>允许兼容的 Duduveri 主机在网络拥塞时降低视频码率，最高不超过下方的上限。</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>视频码率上限</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>视频码率</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR 可选用的最高视频码率。FEC 会额外占用带宽。</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>网络较慢时请降低码率。提高码率可改善画质。</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>推荐码率随分辨率和帧率变化。手动输入数值后将保持固定。</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>更改分辨率或帧率时会保留您选择的值。</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>使用推荐码率（%1 Mbps）</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>丢包保护 (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>使用主机的 FEC 设置。需要兼容的主机，否则将使用其默认行为。</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>请求兼容的主机根据网络反馈选择冗余度。否则将使用其默认行为。</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>您设置的固定百分比优先于主机的 FEC 设置。0% 表示关闭 FEC；数值越高，相对视频数据额外占用的带宽越多。需要兼容的主机。</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>主机默认</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>固定 FEC 百分比</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>画面增强</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>视频 AI 增强（GPU 不支持）</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>视频 AI 增强（实验性）</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>视频 AI 增强</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>利用 GPU 的 AI 增强能力提升视频画质。</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>此功能可有效提升分辨率、减少压缩伪影，并增强串流内容的清晰度。</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>如有相应选项，请确保已在 GPU 驱动设置中启用（例如 RTX 视频增强）。</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR 渲染在不同 GPU 上存在各种问题，我们正在改进，目前建议使用非 HDR 模式。</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>请注意，在使用电池供电的笔记本电脑上使用此功能可能会显著增加耗电。</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>串流分辨率缩放</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>以低于所选分辨率渲染串流画面，并在客户端放大。</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>远程覆盖设置</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>通过互联网串流时，将代替上方的设置值。</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>远程分辨率</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>远程帧率</translation>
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
        <translation>%1 的身份自配对以来已发生变化：它可能被重新安装过，或是另一台电脑在该地址上应答。重新配对将信任其新身份。</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>电脑 %1 尚未配对。请先打开 Corvantis 进行配对，再获取游戏列表。</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在连接到电脑...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>正在配对... 请在 %2 上输入“%1”。</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>配对成功</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 已配对</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>无法连接到 %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>电脑 %1 尚未配对。请先打开 Corvantis 进行配对，再开始串流。</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>无法连接到 %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>退出应用失败，原因：%1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在连接到电脑...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>正在退出应用...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>电脑 %1 尚未配对。请先打开 Corvantis 进行配对，再开始串流。</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>无法连接到 %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>退出应用失败，原因：%1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>找不到应用 %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在连接到电脑...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>正在加载应用列表...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>确定要退出 %1 吗？所有未保存的进度都将丢失。</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>开源与兼容性声明</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>我们深知开源不易。每一项功能、每一次测试、每一个解答和每一次维护更新，都凝聚着真实的人付出的时间与精力。Harrowfen 遵循 GPLv3，让每位用户都能获取源代码、理解软件、自由修改，并将这些自由传递下去。</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>自由与责任</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>保留原有的版权与许可声明。</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>清楚说明您所做的修改。</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>分发修改版或二进制版本时，按 GPLv3 要求提供相应的源代码。</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>不得附加限制下游使用、研究、修改或再分发的额外条款。</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>我们不会为违规行为背书</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>对于经确认违反 GPL 且分发者拒绝纠正的软件，Harrowfen 将不提供专门的兼容适配、推荐、宣传或捆绑。</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>这并非为了制造冲突，而是为了保护贡献者的劳动成果，以及每位用户获取、查看和修改源代码的权利。</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>如果某个项目的授权、源代码可得性或许可状态暂时无法核实，社区将保持审慎，并欢迎其开发者予以澄清。我们不会在没有证据的情况下将项目标记为侵权。</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>社区公约</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>在 Harrowfen 社区空间内，禁止将本软件用于违法活动、游戏作弊、开发或传播外挂，或其他侵犯他人权益的行为，此类行为也不会获得社区支持。</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>尊重开源许可证和原作者的版权。</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>不在社区中宣传经确认存在未解决许可违规的软件。</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>分享软件时，尽可能附上其项目来源和许可信息。</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>使用、改进并贡献真正自由的开源替代品。</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>如果某个程序的许可状态不明确，请在宣传前先询问社区。</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>写在最后</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>软件自由不会自我延续。它依靠每一位开发者的坚持，以及每一位用户尊重和守护它的选择而存续。感谢您帮助开源社区保持自由、透明与包容，也感谢您尊重构建它的人们。</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen 开源社区维护者</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>“%1”不是主机地址。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>配对失败，请重试。</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>该主机已不再存在于列表中。</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>未配对</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>未报告</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>当前地址：%1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID：%1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>配对名称：%1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>本地地址：%1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>远程地址：%1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 地址：%1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>手动地址：%1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC 地址：%1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>配对状态：%1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>运行中的游戏 ID：%1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS 端口：%1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>全屏通常能提供最佳性能，但无边框窗口在配合 macOS 多桌面空间、Alt+Tab、截图工具、屏幕叠加层等功能时可能效果更好。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>无边框窗口</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>拉伸显示</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>忽略客户端和主机的宽高比。向仅支持全宽 SBS（通常每只眼 1920x1080，即总分辨率 3840x1080）的 AR/XR 设备显示半宽 SBS（左右并排）3D 信号时需要启用此项</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>垂直同步</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>关闭垂直同步可实现低于一帧的渲染延迟，但可能出现明显的画面撕裂</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>帧间隔平滑</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>帧间隔平滑通过延迟过早到达的帧来减少微卡顿</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>启用垂直同步后才能使用帧间隔平滑。</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>启用 HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>串流将支持 HDR，但部分游戏可能需要主机连接 HDR 显示器才能启用 HDR 模式。</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>此电脑不支持 HDR 串流。</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR 格式</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) 是标准 HDR 格式。当主机未启用 HDR 时，HLG 对 SDR 显示器的兼容性更好。</translation>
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
        <translation>macOS 增强版</translation>
    </message>
    <message>
        <source>Corvantis Rq for HarmonyOS</source>
        <translation>Corvantis Rq for HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfen 的跨平台桌面客户端，支持 Windows、Linux、macOS 和 Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfen 的 Android 客户端，适用于手机、平板、电视、车机和 Meta Quest 设备</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfen 的原生 HarmonyOS NEXT 客户端，适用于手机、平板和二合一设备</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>面向触控、对手柄友好的 Quillmere 客户端，适用于 iPhone 和 iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfen 的原生 macOS 客户端，增强了 HDR、音频、剪贴板和输入通路</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android 手机</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android 平板</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android 电视 / 电视盒子</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android 车机</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS 手机</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS 平板</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 二合一设备</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>高级 HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>智能码率</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>桌面协作</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense 震动</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>精准帧同步</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>音频震动</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>超级菜单</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>原生触控</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>原生手写笔</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>远程麦克风</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>体感瞄准</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>触控优先界面</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>手柄友好</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>串流内小组件</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>画质增强</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>沉浸式音频</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>剪贴板同步</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>低延迟输入</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>立即访问</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>支持的平台</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>特色功能</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>官方链接</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>关于 Harrowfen 开源社区</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>围绕</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>打造，融合低延迟串流、精准同步与全面的 HDR 呈现。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>将</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>连接成统一的输入通路，服务于游戏、创作与远程控制。</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>汇聚</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>将串流从娱乐延伸到创作与协作。</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>主机文件已在资源管理器中就绪。</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>本次会话未挂载主机文件。</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>无法在资源管理器中打开主机文件。</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>文件映射功能不可用</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>无效的文件映射 VFS 项目 ID：%1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>主机文件已就绪。</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>主机文件已就绪。部分过大或层级过深的项目已跳过。</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>主机文件已在资源管理器中就绪。部分过大或层级过深的项目已跳过。</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>主机文件不可用。</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>无法刷新本地的主机文件快照。</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>无法创建本地的主机文件快照。</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>无法复制主机文件。</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>无法写入本地文件：%1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis 内置的主机文件浏览器尚不可用。</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>没有活动的主机会话，无法挂载主机文件。</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>远程文件树不可用，无法挂载主机文件。</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>没有可用的主机文件挂载提供程序。</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>文件映射协议客户端不可用</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>未找到共享文件夹</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>未找到远程项目</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>无法以读取方式打开目录</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>读取句柄未打开</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>无法读取目录</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>无法打开主机文件文件夹。</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>功能响应不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>缺少主机地址、HTTPS 端口、证书或 UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>获取文件映射功能信息超时</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>文件映射功能响应过大</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>文件映射主机证书不匹配</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>文件映射功能请求不允许重定向</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>功能请求失败，HTTP %1：%2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>文件映射 WebSocket 升级被拒绝：%1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>文件映射 WebSocket accept 标头无效</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>文件映射 WebSocket 升级响应过大</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>等待文件映射 WebSocket 升级超时</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>文件映射功能不可用：ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>文件映射会话 URL 无效</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>打开文件映射 TLS 连接超时</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>写入文件映射 WebSocket 升级请求失败</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>文件映射 WebSocket 会话未连接</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>写入文件映射 WebSocket 消息失败</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>已有一个文件映射 RPC 正在进行</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>文件映射 RPC 响应 ID 与请求不匹配</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>意外的文件映射 RPC 响应：%1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>文件映射 RPC 返回了错误</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>不支持的 WebSocket 帧标志</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>收到来自主机的掩码 WebSocket 帧</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>意外的 WebSocket 操作码 %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>无效的 WebSocket 帧长度</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket 帧过大</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>无效的 WebSocket 控制帧</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket 已被主机关闭</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket 消息过大</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>意外的 WebSocket 文本帧</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>意外的 WebSocket 延续帧</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket 文本不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>等待 WebSocket 帧超时</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>写入 WebSocket pong 失败</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket 回复不是有效的 JSON：%1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>意外的文件映射自检响应：hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>主机上没有共享的文件夹。请在主机上右键单击文件夹，将其共享给 Corvantis。</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>主机文件共享已启用，但尚未就绪。</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>主机文件共享正在等待会话令牌。请稍后重试。</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>未共享</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>无法检查主机文件共享：%1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>主机文件已就绪。本次会话中的共享文件夹为只读。</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>无法打开主机文件。</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>无法连接主机文件：%1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>无法列出主机文件的根目录：%1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>无法准备主机文件。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>主机文件已就绪。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>此主机不提供文件共享。</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>屏幕键盘</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR 亮度配置</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>控制 Tolvane Duduveri 虚拟显示器所使用的显示元数据。</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR 已启用</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>启用 HDR 后可用</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>使用主机默认值</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>自动检测客户端显示器</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>手动设置亮度</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>不发送亮度值。Tolvane Duduveri 将使用其配置的默认值。</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>开始串流时检测 HDR 显示器。自动检测目前仅在 Windows 上可用。</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>当无法检测显示器或检测到的元数据不准确时，请使用校准值。</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>峰值亮度</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>尼特</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>最低亮度</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>全屏亮度</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR 亮度范围</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>感知 PQ 刻度 · 拖动标记进行调整。位置表示 HDR 信号电平，而非实际屏幕亮度。</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR 白</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ 上限</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>请按以下顺序输入数值：最低 ≤ 全屏 ≤ 峰值亮度。</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>不支持 HDR</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>查看全部应用</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>电脑状态：%1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>选择连接 IP</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>唤醒电脑</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>测试网络</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>重命名电脑</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>删除电脑</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>只能使用本地图片文件作为背景</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>所选图片文件不可用</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>不支持的图片格式</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>无法解码所选图片</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>无效的背景图片 URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>背景图片超过 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>背景服务器返回了空响应</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>无法加载背景图片。请尝试其他图片。</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>无法解码背景图片</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>背景图片已不可用。请刷新后重试。</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>无法创建背景导出目录</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>无法写入文件</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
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
        <translation>视频编解码器</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>音频配置</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 环绕声</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 环绕声</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 环绕声</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>串流时将主机扬声器静音</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>您必须重新启动当前正在运行的游戏，此设置才能生效</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Corvantis 不是活动窗口时将串流音频静音</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>当您使用 Alt+Tab 切出串流或点击其他窗口时，将 Corvantis 的音频静音。</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>启用麦克风串流（测试）</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>屏幕组合模式</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane 显示控制</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>主机设置</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>为串流优化游戏设置</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>结束串流后退出主机上的应用</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>结束串流时将关闭您正在串流的应用或游戏。所有未保存的进度都将丢失！</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>图片文件 (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>窗口显示模式</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>选择应用启动时 Corvantis 的打开方式。</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>记住窗口位置和大小</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>下次启动 Corvantis 时恢复之前的窗口位置和大小。</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>选择电脑列表及共享应用页面上显示的背景。</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>背景来源</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>选择摄影、动漫、自定义 API、本地图片或无背景。</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>摄影 (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>动漫 (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>自定义 API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>背景遮罩不透明度</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>调整背景图片上深色遮罩的不透明度。0% 保持图片清晰；100% 使其完全变暗。</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>背景图片 API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>输入图片 API 或图片直链 URL。留空将恢复为摄影。</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>本地背景图片</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>选择 JPG、PNG、WebP 或 BMP 图片。您也可以将一张图片拖到电脑列表上来替换背景。</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>恢复默认背景</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>清除自定义 API 和本地图片，并恢复为摄影。</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>通知与集成</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>显示连接质量警告</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>显示配置警告</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 集成</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>更新您的 Discord 状态，显示您正在串流的游戏名称。</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>串流时保持屏幕常亮</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>串流时阻止屏幕保护程序启动或显示器进入睡眠。</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>应用启动时检查 Corvantis 的新版本。</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>针对远程桌面而非游戏优化鼠标</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>启用后可无缝控制鼠标，而不捕获客户端的鼠标光标。非常适合远程桌面使用，但在大多数游戏中无法正常工作。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>串流时可使用 Ctrl+Alt+Shift+M 切换此项。</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>注意：由于 GeForce Experience 的一个缺陷，如果您的主机连接了多台显示器，此选项可能无法正常工作。</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>显示本地光标</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>使客户端的鼠标光标在串流画面中可见。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>串流时可使用 Ctrl+Alt+Shift+C 切换此项。</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>交换鼠标左右键</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>交换 Alt 和 Win 键</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>反转鼠标滚动方向</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>捕获系统快捷键</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>串流时捕获 Alt+Tab 等通常由客户端操作系统处理的系统级快捷键。</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>注意：某些快捷键（如 Windows 上的 Ctrl+Alt+Del）无法被任何应用程序拦截，包括 Corvantis。</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>捕获模式</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>选择何时捕获系统快捷键。</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>全屏时</translation>
    </message>
    <message>
        <source>always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>触控输入</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>将触摸屏用作虚拟触控板</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>勾选后，触摸屏将像触控板一样工作。取消勾选时，触摸屏将直接控制鼠标指针。</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>可用时使用精确式触控板输入</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>向兼容的 Duduveri 主机发送原生多点触控板触点。不受支持的设备和主机将回退为指针输入。更改将在下次串流时生效。</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense 震动</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>将原始制作的 PCM 发送到通过 USB 连接的 DualSense 的第 3、4 声道。连接前会检查端点。更改将在下次串流时生效。</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>接收经过分析的精简震动信号，并通过已连接手柄的震动马达输出。更改将在下次串流时生效。</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>实体 DualSense（原生 HD 震动）</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>模拟 DualSense（分析震动）</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>手柄设置</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>交换手柄的 A/B 和 X/Y 键</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>将手柄切换为任天堂风格的按键布局</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>摇杆死区</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>忽略低于此百分比的摇杆偏移，例如用于补偿摇杆漂移。0% 表示原样发送摇杆输入。</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>强制 1 号手柄始终连接</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>强制一个手柄始终保持与主机连接，即使此电脑实际上未连接任何手柄。</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>仅在串流不支持启动后再连接手柄的游戏时启用此选项。</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>按住“%1”键以使用手柄控制鼠标</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>关闭此项时，按住 %1 将改为打开串流悬浮菜单。</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis 在后台时也处理手柄输入</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>即使 Corvantis 不是当前焦点窗口，也允许其捕获手柄输入</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>手柄退出组合键</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>（默认）</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>选择用于退出串流的按键组合。如果默认组合在您的设备上无效，请使用其他组合。</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>视频管线</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>视频解码器</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>强制软件解码</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>强制硬件解码</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>渲染器</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>启用 YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>适合串流桌面和文字较多的游戏，但不推荐用于快节奏游戏。</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>自动查找本地网络中的电脑（推荐）</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>自动检测被阻止的连接（推荐）</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>串流时显示性能统计</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>串流时显示实时串流性能信息。</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>串流时可随时使用 %1 或 %2 切换显示。</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link 和 Raspberry Pi 不支持性能统计叠加层。</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>悬浮菜单位置</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>连接手柄时，只要此项未设为“禁用”，按住 %1 也可打开菜单（需要关闭手柄鼠标）。</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>顶部边缘</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右侧边缘</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左侧边缘</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>悬浮按钮（默认）</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>缺少音频采集设备。重新安装 GeForce Experience 应可解决此错误。</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>没有键盘？按 %1 打开屏幕键盘。</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>悬浮菜单</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>菜单位置</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>主机文件</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>激活设备</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>手柄鼠标</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>退出 Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>性能统计</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>鼠标模式</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>显示/隐藏光标</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>释放鼠标</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>粘贴剪贴板</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>指针区域锁定</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>顶部边缘</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右侧边缘</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左侧边缘</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>悬浮按钮</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>正在连接 — 选择以取消</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>已连接 — 选择以释放</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>正在释放</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>选择以激活</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>无法将客户端身份保存到 %1；不进行配对</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>无法将主机列表保存到 %1：该文件无法写入；不进行配对</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>已与 %1 配对，但无法将主机列表保存到 %2；客户端将无法记住此次配对</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>无法连接到指定的电脑。</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>此电脑的互联网连接正在阻止 Corvantis。连接到此网络时，通过互联网串流可能无法正常工作。</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>点击“帮助”按钮查看可能的解决方法。</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>无法打开 %1 的应用列表。</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1 没有可用的连接 IP 地址。</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>选择连接 %1 所用的 IP 地址：</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>此版本的 Corvantis 不支持 %1 上的 GeForce Experience 版本。您必须更新 Corvantis 才能从 %1 串流。</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>没有电脑</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>自动发现电脑已关闭。请手动添加您的电脑。</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>正在本地网络中搜索兼容的主机...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>此处无法自动发现电脑。请使用右上角的“添加电脑”按钮 (+) 按地址添加您的电脑。</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>请在主机上输入 %1。配对完成后此对话框将自动关闭。</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>如果您的主机运行的是 Duduveri，请打开 Duduveri 网页界面输入 PIN 码。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>确定要移除“%1”吗？</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>无法进行网络测试，因为此电脑无法访问任何 Corvantis 连接测试服务器。请检查您的互联网连接或稍后重试。</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>此网络似乎没有阻止 Corvantis。如果仍然无法连接，请检查电脑的防火墙设置。</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>如果您要通过互联网串流，请在游戏电脑上安装 Corvantis Internet Hosting Tool，并运行其中附带的 Internet Streaming Tester 来检查游戏电脑的互联网连接。</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>您电脑当前的网络连接似乎正在阻止 Corvantis。连接到此网络时，通过互联网串流可能无法正常工作。</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>以下网络端口被阻止：</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis 正在测试您的网络连接，以确定是否有必需的端口被阻止。</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>这可能需要几秒钟…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>输入此电脑的新名称：</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>无法切换 %1 的连接 IP。</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>已恢复为摄影。</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>无法加载本地背景，已恢复为摄影。</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>请一次拖放一张本地图片。</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>拖放以设为壁纸</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>保存壁纸</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>刷新壁纸</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>两次刷新之间请至少间隔 10 秒。</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>图片文件 (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw 图片 (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>图片已保存到：%1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>保存失败：%1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>保存结果</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>无法添加 %1：%2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>其应答无法被识别为主机</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>它未发送唯一 ID，因此无法与其他主机区分</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>电脑上的 PIN 码不匹配。请重试。</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>主机上仍有之前的会话在运行时无法配对。请退出正在运行的游戏或重启主机，然后再次尝试配对。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>配对失败，请重试。</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>另一个配对操作正在进行中。</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience 返回错误：%1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>正在运行的游戏不是由此电脑启动的。您必须在主机上手动退出游戏，或使用最初启动该游戏的设备。</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>没有可用的外部浏览器。</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>正在检查环境…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP 内核模块未加载。共享设备时 Corvantis 会自动加载它。</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 驱动未运行。请以管理员身份启动 VBoxUSBMon，或重启 Windows。</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>无法验证内置的 USB 共享服务。请重新安装 Corvantis。</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>无法验证 USB 共享环境。请检查 usbip 的安装。</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>无法验证 USB 服务和驱动。请检查 usbipd-win 的安装。</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · 就绪</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · 服务运行中</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>已安装 (v%1)。usbipd 守护进程未运行；共享设备时 Corvantis 会启动它。</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>已安装 (v%1)。usbipd 服务未运行。</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>内置的 USB 共享服务缺失。请重新安装 Corvantis。</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>未安装。共享 USB 设备需要 usbip 工具。请安装您的发行版中的 USB/IP 软件包（usbip-utils 或 linux-tools）。</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>未安装。共享 USB 设备需要 usbipd-win。</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB 设备转发</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>与串流主机共享本地手柄及其他外设。串流期间按设备逐一确认转发，并可随时停止。</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>启用 USB 设备转发</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>关闭时，串流将不会发现或启动任何 USB 转发服务。</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB 共享服务</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>安装 / 修复</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>共享的设备</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>选择可转发到串流主机的设备。共享后，此电脑将无法使用该设备。</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>管理设备…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>设备可用性</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>由 macOS 自身管理的设备（键盘、鼠标、存储设备和摄像头）会显示为“被 macOS 占用”，没有管理员权限时无法共享。</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>设备共享期间将由 USB/IP 驱动接管，在您释放之前无法在此电脑上使用。首次共享时会请求管理员确认；授权会在几分钟内保持有效。</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>语音输入</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>麦克风音频不会通过 USB 转发传输。语音请使用串流内的麦克风功能。</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB 转发需要 Windows。</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>无法获取背景图片。请稍后重试。</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>背景下载超时</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>无效的 Pipw 重定向链</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Pipw 图片无效或过大</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw 图片超过 20 MiB 限制</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>无效的 Pipw 重定向</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API 未返回图片重定向</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw 图片不可用</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>此背景图片不可用。请尝试其他图片。</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>此安装方式不支持应用内更新。</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>已有更新正在进行中。</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>更新 URL 无效。</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>未找到此版本的更新包。</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>更新包的完整性信息无效。</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>当前 Corvantis 文件夹不可写入。请将 Corvantis 移动到可写入的位置、以足够的权限运行，或手动下载并安装更新。</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>无法为更新创建临时文件夹。</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>无法在磁盘上创建更新包。</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>磁盘可用空间不足，无法更新。需要约 %1 MB 可用空间。</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>无法确定更新所需的磁盘可用空间。</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>将更新包写入磁盘时失败。</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>正在下载更新... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>正在下载更新... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>下载更新失败：%1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>正在验证更新...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>无法准备更新安装程序。</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>无法启动更新程序。</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>正在安装更新并重启 Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>无法验证已下载的更新包。</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>已下载的更新包未通过完整性检查。</translation>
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
        <translation>正在退出 %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>跟随主机</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>使用 Duduveri 主机的设置，不做覆盖。</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>无操作模式</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>发送无操作模式，保持当前显示布局。</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>激活模式</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>激活所选显示器用于串流。</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>主屏串流模式</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>激活所选显示器并将其设为主显示器。</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>副屏串流模式</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>保留当前主显示器，将所选显示器用作副显示器。</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>独占显示器串流模式</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>仅使用所选显示器，并禁用其他显示器。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>选择连接 IP</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>类型：%1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>警告：此地址尚未经过轮询验证。</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>“自动”使用默认的地址选择方式并自动回退。选择特定 IP 将把连接固定到该地址。</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>主机已停止响应（%1）。</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>请检查主机是否已开机并连接到网络，然后重新开始串流。</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>与电脑的连接速度慢
请降低码率</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>与电脑的连接质量差</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>此版本的 Corvantis 不支持 %1 上的 GeForce Experience 版本。您必须更新 Corvantis 才能从 %1 串流。</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>您选择启用远程桌面鼠标模式，这可能会在游戏中引发问题。</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>您选择了强制软件解码，这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>由于您选择在没有 GPU 支持的情况下强制使用 AV1，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>您的主机软件或 GPU 不支持 AV1 编码。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>由于您选择在没有 GPU 支持的情况下强制使用 HEVC，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>您的主机不支持 HEVC 编码。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>由于您选择在没有 GPU 支持的情况下强制使用 H.264，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>您的主机和客户端电脑不支持相同的视频编解码器。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>您的客户端 GPU 不支持 H.264 解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 编解码器不支持 HDR。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>您的主机不支持 HDR 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>由于您选择在没有 GPU 支持的情况下强制使用 HDR，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>此电脑的 GPU 不支持用于 HDR 串流的 AV1 Main10 解码。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>此电脑的 GPU 不支持用于 HDR 串流的 HEVC Main10 解码。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>此电脑的 GPU 不支持用于 HDR 串流的 10 位 HEVC 或 AV1 解码。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>您的主机和客户端电脑不支持相同的 HDR 视频编解码器。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>您的主机不支持 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>您的主机不支持使用所选视频编解码器进行 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>由于您选择在没有 GPU 支持的情况下强制使用 YUV 4:4:4，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>此电脑的 GPU 不支持所选视频编解码器的 YUV 4:4:4 解码。</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K 串流需要 GeForce Experience 3.0 或更高版本。</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>当前音频设备不支持您所选的环绕声设置。</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>无法打开音频设备。本次会话期间将没有音频。</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>已连接的某个手柄没有映射，无法使用。请访问 Corvantis 帮助以解决此问题。</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>您主机的 GPU 不支持串流超过 4K 的视频分辨率。</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 编解码器不支持超过 4K 的视频分辨率。</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>您选择的编解码器与强制硬件解码设置不兼容。此电脑的 GPU 不支持解码您选择的编解码器。</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>由于此电脑的 GPU 缺少硬件解码支持，无法满足您强制硬件解码的选择。</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>已选择实体 DualSense 震动，但尚未找到可用的 USB DualSense 四声道音频端点。Corvantis 将在本次串流期间持续检查。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>码率：%1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>主机返回错误：%1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>正在检查主机文件共享...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>主机文件共享不可用。</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>正在准备主机文件...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>主机文件共享不可用。正在重试...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> 正在重试...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>准备中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>无法打开主机文件。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>主机文件已就绪。</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>主机文件已就绪，但文件夹未能打开。请检查 %1。</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>无法初始化视频解码器。请检查您的串流设置后重试。</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>连接中断。正在重新连接...（%1 秒）</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>已重新连接</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>主机报告了严重的视频编码错误。</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>请尝试关闭 HDR 模式、更改串流分辨率，或更改主机的显示分辨率。</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>主机在开始串流时出现问题。</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>请确保主机上没有打开受 DRM 保护的内容。您也可以尝试重启主机。</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>您的网络连接状况不佳。请降低视频码率设置或使用更快的网络连接。</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>未收到来自主机的视频。</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>请检查防火墙和端口转发规则中的端口：%1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>连接已终止</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>没有共享的设备</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 个可用</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>已有另一个 USB 设备正在转发。</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>无法转发此 USB 设备。</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>此主机无法使用 USB 转发。</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>正在检查主机的 USB 转发支持</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>请更新 Duduveri 以使用自动 USB 转发设置。</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>请在 Duduveri 设置中启用 USB 转发，然后重启主机。</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>主机的 USB 转发不可用。请检查其驱动和设置。</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>无法检查主机的 USB 转发。请重试。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB 隧道已连接。请在主机上检查设备是否可用。</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>正在释放</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 已不在主机上运行。</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>请从主机的应用列表中重新启动它以继续串流。</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>正在刷新</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>正在刷新主机文件...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>此串流已关闭</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>此串流的麦克风已关闭。请在设置中打开“启用麦克风串流”，然后重新开始串流。</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>无法启动麦克风。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>设置文件 %1 %2，且在覆盖前无法保留其副本。</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>设置文件 %1 %2。其原始副本已保存为 %3。</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>包含无法读取的客户端证书或密钥</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>在主机列表中途被截断</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>未能完整读取</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>包含没有 uuid 的主机“%1”，它无法与任何主机对应，已被略去，请重新配对该主机</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>包含第二个 uuid 为 %1 的主机，已被略去</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>包含无法读取的主机“%1”的证书，请重新配对该主机</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>无法解析</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>包含主机列表的损坏备份，其中丢失了主机“%1”的证书；已从列表中保留该证书</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>主机设置</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>手柄设置</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>外设设置</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>兼容性与诊断</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen 生态</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>正在恢复 %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在启动 %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>启动 %1 失败：错误 %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>请检查防火墙和端口转发规则中的端口：%1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>此电脑的互联网连接正在阻止 Corvantis。连接到此网络时，通过互联网串流可能无法正常工作。</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>按 %1 断开会话</translation>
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
        <translation>USB 转发需要 Windows。</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB 隧道配置不完整。</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB 隧道已在运行。</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>转发 USB 设备前请先与此主机配对。</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>主机证书被拒绝：证书与预期不符</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>主机证书被拒绝：%1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>主机发送了无效的 USB 隧道响应。</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>主机无法启动 USB 转发。</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>主机无法启动 USB 转发：%1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB 隧道在连接就绪前已关闭。</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>本地 USB 服务连接失败：%1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>与主机的连接已断开：%1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB 隧道连接超时。</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>未安装 usbipd-win。</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state 执行失败（退出代码 %1）。需要 usbipd-win 2.2.0 或更高版本。</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>无法解析 usbipd state 的输出。</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>无法启动 usbipd。需要 usbipd-win 2.2.0 或更高版本。</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>已请求共享。正在刷新设备列表…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>已请求停止共享。正在刷新设备列表…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>权限提升已取消或失败。</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>共享 USB 设备</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>设备已变更 — 请释放后重新共享</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>被 macOS 占用</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不受支持</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>已共享</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>未共享</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>在串流中，打开悬浮菜单中的“USB 设备”，选择此设备即可激活转发。</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>共享成功后，打开悬浮菜单中的“USB 设备”，选择此设备即可激活转发。</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>共享的设备将由转发服务接管，在此电脑上无法使用。</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>要在串流期间恢复设备，请在串流悬浮菜单的“USB 设备”中释放它，或结束串流。Corvantis 会记住共享状态，无需管理员确认。</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>停止共享即可在本地恢复使用。共享会接管设备并请求管理员确认；授权会在几分钟内保持有效。</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>停止共享即可恢复使用。共享需要管理员确认，每台设备一次。</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>未找到 USB 设备。</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd 服务未运行。请启动该服务后重试。</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 转发驱动未运行。请以管理员身份启动 VBoxUSBMon，或重启 Windows。</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>无法验证本地 USB 服务和驱动。请检查 usbipd-win 的安装。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>加入我们的社区交流群</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>手动添加电脑</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis 有可用更新：版本 %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>正在准备更新...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>连接 IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>此版本的 Corvantis 未针对您的电脑进行优化。请下载 Corvantis 的“%1”版本以获得最佳串流性能。</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis 未检测到可正常工作的硬件加速视频解码器。在此配置下，串流性能可能会严重下降。</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>点击“帮助”按钮了解解决此问题的更多信息。</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>硬件加速在 XWayland 上无法工作。继续使用 XWayland 可能导致串流性能不佳。请尝试使用 QT_QPA_PLATFORM=wayland 运行，或切换到 X11。</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>点击“帮助”按钮了解更多信息。</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis 检测到没有映射的手柄：</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>点击“帮助”按钮了解如何映射您的手柄。</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>输入主机的 IP 地址：</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>没有自己的主机？</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 提供可直接串流的云主机租用服务。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
</TS>
