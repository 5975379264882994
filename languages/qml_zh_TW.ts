<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>無法檢查更新。</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>有可用的更新：版本 %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen 開源社群</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen 匯聚了龐大的使用者社群，並與其中許多人保持深入交流。在廣泛的真實回饋引導下，社群對網路與串流建立了系統化的理解，並打造出涵蓋影像、音訊、觸控、控制器、網路與多裝置使用的完整解決方案，且持續改進中。生態系涵蓋桌上型電腦、Android 與 Windows 掌機、電視與機上盒、投影機、VR 裝置等，致力於為遊戲、影音、創作與遠端協作帶來更優雅、毫不妥協的串流體驗。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>影片頻道</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>交流群組</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>法律聲明</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>授權協議</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>第三方聲明</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>本產品使用 usbipkit (%1)，依 LGPLv3 授權。</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri 是 Harrowfen 生態系的核心串流伺服器，安裝於受控裝置上。它將 Harrowfen 用戶端與各式裝置相連，為遊戲、創作、影音、遠端控制等情境提供更強大的串流能力。</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>立即前往</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>畫面與串流</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>自研擷取技術</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>增強 WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>增強 AMD 編碼</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>分片編碼</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>低延遲模式</translation>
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
        <translation>輸入與互動</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>原生觸控</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>原生觸控筆</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>精準式觸控板</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>虛擬滑鼠</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense 控制器</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD 震動</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>超級選單</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>音訊與協作</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>沉浸式音訊</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>音訊震動</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>遠端麥克風</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>剪貼簿同步</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>資料夾共用</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>用戶端</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>用戶端應用程式作為串流伺服器的控制端。</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>友站連結</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>社群強化版 Android 用戶端，在行動裝置輸入、控制器支援與介面功能上另闢蹊徑。</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>首款為 HarmonyOS NEXT 打造的 Corvantis 用戶端，率先將 Corvantis 帶到 HarmonyOS，並與 Harrowfen 生態系相容。</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>一款虛擬網路工具，可在 Corvantis 用戶端與 Duduveri 伺服器不在同一區域網路時，透過公用網際網路將兩者連線。</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>沒有可用的外部瀏覽器。</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>遠端網路</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 網路</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>其他網路</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>自動（預設）</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>自動選擇，可備援</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>直接啟動</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隱藏</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>繼續遊戲</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>啟動遊戲</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>結束遊戲</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>直接啟動</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>選取主機後立即啟動此應用程式，略過應用程式選擇清單。</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>隱藏遊戲</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>在應用程式清單中隱藏此遊戲。若要查看隱藏的遊戲，請在主機上按一下滑鼠右鍵並選擇 %1。</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>繼續遊戲</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>結束遊戲</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>沒有應用程式</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>這台電腦似乎沒有任何應用程式，或部分應用程式已被隱藏</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>選擇連線至這台電腦所用的 IP 位址：</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>確定要結束 %1 嗎？所有未儲存的進度都會遺失。</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>選擇顯示器：</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>預設</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD 顯示器</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>螢幕組合模式：</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>攝影</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>動漫</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>選擇背景風格</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>選擇電腦清單上隨機背景的風格。您隨時可以在軟體設定中變更。</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>稍後決定</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>設定值超出電腦或網路連線的負荷時，可能導致延遲、卡頓或錯誤。</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>解析度與 FPS</translation>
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
        <translation>原生（不含瀏海）</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience 未正式支援自訂解析度，因此不會設定主機的顯示解析度。您需要在遊戲中手動設定。</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>用戶端或主機不支援的解析度可能導致串流錯誤。</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>輸入自訂解析度：</translation>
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
        <translation>自訂（%1 FPS）</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>輸入自訂影格率：</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>網路與穩定性</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>這些設定會在下次串流時生效。位元速率調整與封包遺失保護可分別使用。</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>自動調整位元速率 (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>允許相容的 Duduveri 主機在網路壅塞時降低影像位元速率，最高不超過下方的上限。</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>影像位元速率上限</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>影像位元速率</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR 可選用的最高影像位元速率。FEC 會額外佔用頻寬。</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>連線較慢時請降低位元速率。提高位元速率可改善畫質。</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>建議的位元速率會隨解析度與影格率變化。手動輸入數值後將維持固定。</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>變更解析度或影格率時，會保留您選擇的數值。</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>使用建議的位元速率（%1 Mbps）</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>封包遺失保護 (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>使用主機的 FEC 設定。需要相容的主機，否則將採用其預設行為。</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>要求相容的主機依網路回饋選擇冗餘度。否則將採用其預設行為。</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>您設定的固定百分比優先於主機的 FEC 設定。0% 代表停用 FEC；數值越高，相對於影像資料額外佔用的頻寬越多。需要相容的主機。</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>主機預設</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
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
        <translation>畫面增強</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>影像 AI 增強（GPU 不支援）</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>影像 AI 增強（實驗性）</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>影像 AI 增強</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>利用 GPU 的 AI 增強功能提升影像畫質。</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>此功能可有效提升解析度、減少壓縮瑕疵，並增強串流內容的清晰度。</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>若有相關選項，請確認已在 GPU 驅動程式設定中啟用（例如 RTX 影片增強）。</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR 算繪在不同 GPU 上有各種問題，我們正在改善中，目前建議使用非 HDR 模式。</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>請注意，在使用電池供電的筆記型電腦上使用此功能，可能會大幅增加耗電。</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>串流解析度縮放</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>以低於所選解析度算繪串流畫面，並在用戶端放大。</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>遠端覆寫設定</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>透過網際網路串流時，將取代上方的設定值。</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>遠端解析度</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>遠端影格率</translation>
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
        <translation>%1 的身分自配對後已變更：它可能已重新安裝，或是另一台電腦在該位址上回應。重新配對將信任其新身分。</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>電腦 %1 尚未配對。請先開啟 Corvantis 進行配對，再取得遊戲清單。</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在連線至電腦...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>正在配對... 請在 %2 上輸入「%1」。</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>配對成功</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 已配對</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>無法連線至 %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>電腦 %1 尚未配對。請先開啟 Corvantis 進行配對，再開始串流。</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>無法連線至 %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>結束應用程式失敗，原因：%1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在連線至電腦...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>正在結束應用程式...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>電腦 %1 尚未配對。請先開啟 Corvantis 進行配對，再開始串流。</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>無法連線至 %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>結束應用程式失敗，原因：%1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>找不到應用程式 %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在連線至電腦...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>正在載入應用程式清單...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>確定要結束 %1 嗎？所有未儲存的進度都會遺失。</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>開源與相容性聲明</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>我們深知開源不易。每一項功能、每一次測試、每一個解答與每一次維護更新，都是真實的人投入的時間與心力。Harrowfen 遵循 GPLv3，讓每位使用者都能取得原始碼、理解軟體、自由修改，並將這些自由傳承下去。</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>自由與責任</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>保留原有的著作權與授權聲明。</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>清楚說明您所做的修改。</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>散布修改版或二進位版本時，依 GPLv3 的要求提供對應的原始碼。</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>不得附加限制下游使用、研究、修改或再散布的額外條款。</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>我們不會為違規行為背書</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>對於經確認違反 GPL 且散布者拒絕改正的軟體，Harrowfen 將不提供專門的相容性支援、推薦、宣傳或搭售。</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>這並非為了製造衝突，而是為了保護貢獻者的心血，以及每位使用者取得、檢視與修改原始碼的權利。</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>若某個專案的授權、原始碼取得方式或授權狀態尚無法查證，社群將保持審慎，並歡迎其開發者說明。我們不會在沒有證據的情況下將專案標示為侵權。</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>社群公約</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>在 Harrowfen 社群空間內，禁止將本軟體用於違法活動、遊戲作弊、開發或散布外掛，或其他侵害他人權利的行為，此類行為亦不會獲得社群支援。</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>尊重開源授權條款與原作者的著作權。</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>不在社群中宣傳經確認仍有未解決授權違規的軟體。</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>分享軟體時，盡可能附上其專案來源與授權資訊。</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>使用、改善並貢獻真正自由的開源替代方案。</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>若某個程式的授權狀態不明確，請在宣傳前先詢問社群。</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>寫在最後</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>軟體自由不會自行延續。它仰賴每一位開發者的堅持，以及每一位使用者尊重並守護它的選擇而存續。感謝您協助開源社群保持自由、透明與友善，也感謝您尊重打造它的人們。</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen 開源社群維護者</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>「%1」不是主機位址。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>配對失敗，請再試一次。</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>此主機已不在清單中。</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配對</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>未配對</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>未回報</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名稱：%1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>狀態：%1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>目前位址：%1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID：%1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>配對名稱：%1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>本機位址：%1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>遠端位址：%1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 位址：%1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>手動位址：%1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC 位址：%1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>配對狀態：%1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>執行中的遊戲 ID：%1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS 連接埠：%1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>全螢幕通常能提供最佳效能，但無邊框視窗在搭配 macOS Spaces、Alt+Tab、螢幕擷取工具、螢幕疊加層等功能時可能表現更好。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>無邊框視窗</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（建議）</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>延展顯示</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>忽略用戶端與主機的長寬比。若要在僅支援全寬 SBS（通常每眼 1920x1080，總解析度為 3840x1080）的 AR/XR 裝置上顯示半寬 SBS（左右並排）3D 訊號，就必須啟用此項</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>垂直同步</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>停用垂直同步可達到低於一個影格的算繪延遲，但可能出現明顯的畫面撕裂</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>影格間隔平滑</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>影格間隔平滑會延後過早抵達的影格，以減少微卡頓</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>啟用垂直同步後才能使用影格間隔平滑。</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>啟用 HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>串流將支援 HDR，但部分遊戲可能需要主機連接 HDR 顯示器才能啟用 HDR 模式。</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>這台電腦不支援 HDR 串流。</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR 格式</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) 是標準 HDR 格式。當主機未啟用 HDR 時，HLG 與 SDR 顯示器的相容性較佳。</translation>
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
        <translation>macOS 強化版</translation>
    </message>
    <message>
        <source>Corvantis Rq for HarmonyOS</source>
        <translation>Corvantis Rq for HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfen 的跨平台桌面用戶端，支援 Windows、Linux、macOS 與 Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfen 的 Android 用戶端，適用於手機、平板、電視、車機與 Meta Quest 裝置</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfen 的原生 HarmonyOS NEXT 用戶端，適用於手機、平板與二合一裝置</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>以觸控為主、對控制器友善的 Quillmere 用戶端，適用於 iPhone 與 iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfen 的原生 macOS 用戶端，強化了 HDR、音訊、剪貼簿與輸入路徑</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android 手機</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android 平板</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android 電視 / 電視盒</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android 車機</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS 手機</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS 平板</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 二合一裝置</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>進階 HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>智慧位元速率</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>桌面協作</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense 震動</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>精準影格同步</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>音訊震動</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>超級選單</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>原生觸控</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>原生觸控筆</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>遠端麥克風</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>體感瞄準</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>觸控優先介面</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>控制器友善</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>串流內小工具</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>畫質增強</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>沉浸式音訊</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>剪貼簿同步</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>低延遲輸入</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>立即前往</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>支援的平台</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>特色功能</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>官方連結</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>關於 Harrowfen 開源社群</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>以</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>為核心，結合低延遲串流、精準同步與全面的 HDR 呈現。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>將</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>串連成統一的輸入路徑，適用於遊戲、創作與遠端控制。</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>匯聚</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>將串流從娛樂延伸至創作與協作。</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>主機檔案已可在檔案總管中使用。</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>此工作階段未掛載主機檔案。</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>無法在檔案總管中開啟主機檔案。</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>檔案對應功能無法使用</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>無效的檔案對應 VFS 項目 ID：%1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>主機檔案已就緒。</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>主機檔案已就緒。已略過部分過大或層級過深的項目。</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>主機檔案已可在檔案總管中使用。已略過部分過大或層級過深的項目。</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>主機檔案無法使用。</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>無法重新整理本機的主機檔案快照。</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>無法建立本機的主機檔案快照。</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>無法複製主機檔案。</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>無法寫入本機檔案：%1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis 內建的主機檔案瀏覽器尚無法使用。</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>沒有使用中的主機工作階段，無法掛載主機檔案。</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>遠端檔案樹狀結構無法使用，無法掛載主機檔案。</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>沒有可用的主機檔案掛載提供者。</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>檔案對應通訊協定用戶端無法使用</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>找不到共用資料夾</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>找不到遠端項目</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>無法開啟目錄以供讀取</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>讀取控制代碼未開啟</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>無法讀取目錄</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>無法開啟主機檔案資料夾。</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>功能回應不是有效的 JSON：%1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>缺少主機位址、HTTPS 連接埠、憑證或 UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>取得檔案對應功能資訊時逾時</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>檔案對應功能回應過大</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>檔案對應主機憑證不符</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>檔案對應功能請求不允許重新導向</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>功能請求失敗，HTTP %1：%2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>檔案對應 WebSocket 升級遭拒：%1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>檔案對應 WebSocket accept 標頭無效</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>檔案對應 WebSocket 升級回應過大</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>等待檔案對應 WebSocket 升級逾時</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>檔案對應功能無法使用：ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>檔案對應工作階段 URL 無效</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>開啟檔案對應 TLS 連線時逾時</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>寫入檔案對應 WebSocket 升級請求失敗</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>檔案對應 WebSocket 工作階段未連線</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>寫入檔案對應 WebSocket 訊息失敗</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>已有一個檔案對應 RPC 正在進行</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>檔案對應 RPC 回應 ID 與請求不符</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>非預期的檔案對應 RPC 回應：%1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>檔案對應 RPC 傳回錯誤</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>不支援的 WebSocket 訊框旗標</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>收到來自主機的遮罩 WebSocket 訊框</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>非預期的 WebSocket 操作碼 %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>無效的 WebSocket 訊框長度</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket 訊框過大</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>無效的 WebSocket 控制訊框</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket 已被主機關閉</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket 訊息過大</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>非預期的 WebSocket 文字訊框</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>非預期的 WebSocket 延續訊框</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket 文字不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>等待 WebSocket 訊框逾時</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>寫入 WebSocket pong 失敗</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket 回應不是有效的 JSON：%1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>非預期的檔案對應自我檢查回應：hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>主機未共用任何資料夾。請在主機上以滑鼠右鍵按一下資料夾，並將其共用給 Corvantis。</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>主機檔案共用已啟用，但尚未就緒。</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>主機檔案共用正在等待工作階段權杖。請稍後再試一次。</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>未共用</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>無法檢查主機檔案共用：%1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在啟動</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>主機檔案已就緒。此工作階段中的共用資料夾為唯讀。</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>無法開啟主機檔案。</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>無法連線至主機檔案：%1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>無法列出主機檔案的根目錄：%1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>無法準備主機檔案。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>主機檔案已就緒。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>此主機不提供檔案共用。</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>螢幕小鍵盤</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格鍵</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR 亮度設定檔</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>控制 Tolvane Duduveri 虛擬顯示器所使用的顯示中繼資料。</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR 已啟用</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>啟用 HDR 後可用</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>使用主機預設值</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>自動偵測用戶端顯示器</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>手動設定亮度</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>不傳送亮度值。Tolvane Duduveri 將使用其設定的預設值。</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>開始串流時會偵測 HDR 顯示器。自動偵測目前僅適用於 Windows。</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>當無法偵測顯示器或回報的中繼資料不準確時，請使用校正值。</translation>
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
        <translation>全畫面亮度</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR 亮度範圍</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>感知 PQ 刻度 · 拖曳標記即可調整。位置代表 HDR 訊號準位，而非實際螢幕亮度。</translation>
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
        <translation>全畫面</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>請依以下順序輸入數值：最低 ≤ 全畫面 ≤ 峰值亮度。</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>不支援 HDR</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>檢視所有應用程式</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>電腦狀態：%1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>選擇連線 IP</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>喚醒電腦</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>測試網路</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>重新命名電腦</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>刪除電腦</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>檢視詳細資料</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>只能使用本機圖片檔案作為背景</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>所選的圖片檔案無法使用</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>不支援的圖片格式</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>無法解碼所選的圖片</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>無效的背景圖片 URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>背景圖片超過 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>背景伺服器傳回空白回應</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>無法載入背景圖片。請改用其他圖片。</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>無法解碼背景圖片</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>背景圖片已無法使用。請重新整理後再試一次。</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>無法建立背景匯出目錄</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>無法寫入檔案</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（建議）</translation>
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
        <translation>影像編解碼器</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>音訊組態</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 環繞音效</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 環繞音效</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 環繞音效</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>串流時將主機喇叭靜音</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>您必須重新啟動目前執行中的遊戲，此設定才會生效</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Corvantis 不是使用中視窗時將串流音訊靜音</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>當您使用 Alt+Tab 切離串流或點選其他視窗時，將 Corvantis 的音訊靜音。</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>啟用麥克風串流（測試）</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>螢幕組合模式</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane 顯示控制</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>主機設定</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>為串流最佳化遊戲設定</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>結束串流後關閉主機上的應用程式</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>結束串流時，將關閉您正在串流的應用程式或遊戲。所有未儲存的進度都會遺失！</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>選擇背景圖片</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>圖片檔案 (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>視窗顯示模式</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>選擇應用程式啟動時 Corvantis 的開啟方式。</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>記住視窗位置與大小</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>下次啟動 Corvantis 時，還原先前的視窗位置與大小。</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>選擇電腦清單與共用應用程式頁面上顯示的背景。</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>背景來源</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>選擇攝影、動漫、自訂 API、本機圖片或無背景。</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>攝影 (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>動漫 (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>自訂 API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>本機圖片</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>背景遮罩不透明度</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>調整背景圖片上深色遮罩的不透明度。0% 保持圖片清晰；100% 則完全變暗。</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>背景圖片 API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>輸入圖片 API 或圖片直連 URL。留空則還原為攝影。</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>本機背景圖片</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>選擇 JPG、PNG、WebP 或 BMP 圖片。您也可以將一張圖片拖曳到電腦清單上來取代背景。</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>還原預設背景</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>清除自訂 API 與本機圖片，並還原為攝影。</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>通知與整合</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>顯示連線品質警告</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>顯示設定警告</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 整合</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>更新您的 Discord 狀態，顯示您正在串流的遊戲名稱。</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>串流時保持螢幕開啟</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>串流時防止螢幕保護程式啟動或螢幕進入睡眠。</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>應用程式啟動時檢查 Corvantis 的新版本。</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>針對遠端桌面而非遊戲最佳化滑鼠</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>啟用後可流暢控制滑鼠，而不擷取用戶端的滑鼠游標。非常適合遠端桌面使用，但在大多數遊戲中無法正常運作。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>串流時可使用 Ctrl+Alt+Shift+M 切換此項。</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>注意：由於 GeForce Experience 的錯誤，若您的主機連接多台螢幕，此選項可能無法正常運作。</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>顯示本機游標</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>讓用戶端的滑鼠游標顯示在串流畫面中。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>串流時可使用 Ctrl+Alt+Shift+C 切換此項。</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>對調滑鼠左右鍵</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>對調 Alt 與 Win 鍵</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>反轉滑鼠捲動方向</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>擷取系統鍵盤快速鍵</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>串流時擷取 Alt+Tab 等通常由用戶端作業系統處理的系統層級快速鍵。</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>注意：某些快速鍵（例如 Windows 上的 Ctrl+Alt+Del）無法被任何應用程式攔截，包括 Corvantis。</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>擷取模式</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>選擇何時擷取系統鍵盤快速鍵。</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>全螢幕時</translation>
    </message>
    <message>
        <source>always</source>
        <translation>一律</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>觸控輸入</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>將觸控螢幕作為虛擬觸控板</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>勾選時，觸控螢幕會像觸控板一樣運作。取消勾選時，觸控螢幕將直接控制滑鼠指標。</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>可用時使用精準式觸控板輸入</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>向相容的 Duduveri 主機傳送原生多點觸控板觸點。不支援的裝置與主機將改用指標輸入。變更會在下次串流時生效。</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense 震動</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>將原始製作的 PCM 傳送至透過 USB 連接之 DualSense 的第 3、4 聲道。連線前會先檢查端點。變更會在下次串流時生效。</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>接收經分析的精簡震動訊號，並透過已連接控制器的震動馬達輸出。變更會在下次串流時生效。</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>實體 DualSense（原生 HD 震動）</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>模擬 DualSense（分析震動）</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>控制器設定</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>對調控制器的 A/B 與 X/Y 按鈕</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>將控制器切換為任天堂風格的按鈕配置</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>搖桿死區</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>忽略低於此百分比的搖桿偏移，例如用來補償搖桿飄移。0% 代表原樣傳送搖桿輸入。</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>強制 1 號控制器保持連線</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>強制一個控制器始終與主機保持連線，即使這台電腦實際上未連接任何控制器。</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>僅在串流不支援啟動後才連接控制器的遊戲時，才啟用此選項。</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>按住「%1」按鈕以使用控制器操作滑鼠</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>關閉此項時，按住 %1 會改為開啟串流懸浮選單。</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis 在背景時仍處理控制器輸入</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>即使 Corvantis 不是目前的焦點視窗，也允許其擷取控制器輸入</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>控制器結束組合鍵</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>（預設）</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>選擇用來結束串流的按鈕組合。若預設組合在您的裝置上無效，請改用其他組合。</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>影像管線</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>影像解碼器</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>強制軟體解碼</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>強制硬體解碼</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>算繪器</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>啟用 YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>適合串流桌面與文字較多的遊戲，但不建議用於快節奏遊戲。</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>自動尋找區域網路中的電腦（建議）</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>自動偵測遭封鎖的連線（建議）</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>串流時顯示效能統計資料</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>串流時顯示即時串流效能資訊。</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>串流時可隨時使用 %1 或 %2 切換顯示。</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link 與 Raspberry Pi 不支援效能疊加層。</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>懸浮選單位置</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>連接控制器時，只要此項未設為「停用」，按住 %1 也能開啟選單（需關閉控制器滑鼠）。</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>上方邊緣</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右側邊緣</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左側邊緣</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>懸浮按鈕（預設）</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>停用</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>缺少音訊擷取裝置。重新安裝 GeForce Experience 應可解決此錯誤。</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>沒有鍵盤？按 %1 開啟螢幕小鍵盤。</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>懸浮選單</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快速操作</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>選單位置</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>主機檔案</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB 裝置</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>啟用裝置</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>控制器滑鼠</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>結束 Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>效能統計</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>滑鼠模式</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>顯示/隱藏游標</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>釋放滑鼠</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>貼上剪貼簿</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>指標區域鎖定</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>上方邊緣</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右側邊緣</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左側邊緣</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>懸浮按鈕</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>找不到裝置</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>正在連線 — 選取以取消</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>已連線 — 選取以釋放</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>正在釋放</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>選取以啟用</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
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
        <translation>無法將用戶端身分儲存至 %1；不進行配對</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>無法將主機清單儲存至 %1：無法寫入該檔案；不進行配對</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>已與 %1 配對，但無法將主機清單儲存至 %2；用戶端將無法記住此次配對</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>無法連線至指定的電腦。</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>這台電腦的網際網路連線正在封鎖 Corvantis。連線至此網路時，透過網際網路串流可能無法正常運作。</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>按一下「說明」按鈕查看可能的解決方法。</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>無法開啟 %1 的應用程式清單。</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1 沒有可用的連線 IP 位址。</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>選擇連線至 %1 所用的 IP 位址：</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>此版本的 Corvantis 不支援 %1 上的 GeForce Experience 版本。您必須更新 Corvantis 才能從 %1 串流。</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜尋</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>沒有電腦</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>自動探索電腦已停用。請手動新增您的電腦。</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>正在區域網路中搜尋相容的主機...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>此處無法自動探索電腦。請使用右上角的「新增電腦」按鈕 (+) 以位址新增您的電腦。</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>請在主機上輸入 %1。配對完成後，此對話方塊將自動關閉。</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>若您的主機執行的是 Duduveri，請前往 Duduveri 網頁介面輸入 PIN 碼。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>確定要移除「%1」嗎？</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>無法執行網路測試，因為這台電腦無法連上任何 Corvantis 連線測試伺服器。請檢查您的網際網路連線或稍後再試。</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>此網路似乎沒有封鎖 Corvantis。若仍無法連線，請檢查電腦的防火牆設定。</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>若您要透過網際網路串流，請在遊戲電腦上安裝 Corvantis Internet Hosting Tool，並執行其中隨附的 Internet Streaming Tester 來檢查遊戲電腦的網際網路連線。</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>您電腦目前的網路連線似乎正在封鎖 Corvantis。連線至此網路時，透過網際網路串流可能無法正常運作。</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>以下網路連接埠遭到封鎖：</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis 正在測試您的網路連線，以判斷是否有必要的連接埠遭到封鎖。</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>這可能需要幾秒鐘…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>輸入這台電腦的新名稱：</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>無法切換 %1 的連線 IP。</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>已還原為攝影。</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>無法載入本機背景，已還原為攝影。</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>請一次拖放一張本機圖片。</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>拖放以設為桌布</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>儲存桌布</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>重新整理桌布</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>兩次重新整理之間請至少間隔 10 秒。</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>圖片檔案 (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw 圖片 (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>圖片已儲存至：%1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>儲存失敗：%1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>儲存結果</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>無法新增 %1：%2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>其回應無法被識別為主機</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>它未傳送唯一 ID，因此無法與其他主機區分</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>電腦上的 PIN 碼不符。請再試一次。</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>主機上仍有先前的工作階段在執行時無法配對。請結束執行中的遊戲或重新啟動主機，然後再試一次配對。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>配對失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>已有另一個配對作業正在進行。</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience 傳回錯誤：%1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>執行中的遊戲並非由這台電腦啟動。您必須在主機上手動結束遊戲，或使用最初啟動遊戲的裝置。</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>沒有可用的外部瀏覽器。</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>正在檢查環境…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP 核心模組未載入。共用裝置時 Corvantis 會自動載入它。</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 驅動程式未執行。請以系統管理員身分啟動 VBoxUSBMon，或重新啟動 Windows。</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>無法驗證內建的 USB 共用服務。請重新安裝 Corvantis。</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>無法驗證 USB 共用環境。請檢查 usbip 的安裝。</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>無法驗證 USB 服務與驅動程式。請檢查 usbipd-win 的安裝。</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · 就緒</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · 服務執行中</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>已安裝 (v%1)。usbipd 常駐程式未執行；共用裝置時 Corvantis 會啟動它。</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>已安裝 (v%1)。usbipd 服務未執行。</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>內建的 USB 共用服務遺失。請重新安裝 Corvantis。</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>未安裝。共用 USB 裝置需要 usbip 工具。請安裝您發行版的 USB/IP 套件（usbip-utils 或 linux-tools）。</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>未安裝。共用 USB 裝置需要 usbipd-win。</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB 裝置轉送</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>與串流主機共用本機控制器及其他周邊裝置。串流期間會逐一確認每個裝置的轉送，且可隨時停止。</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>啟用 USB 裝置轉送</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>關閉時，串流不會探索或啟動任何 USB 轉送服務。</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB 共用服務</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>安裝 / 修復</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>共用的裝置</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>選擇可轉送至串流主機的裝置。共用後，這台電腦將無法使用該裝置。</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>管理裝置…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>裝置可用性</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>由 macOS 本身管理的裝置（鍵盤、滑鼠、儲存裝置與攝影機）會顯示為「由 macOS 使用中」，沒有系統管理員權限時無法共用。</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>裝置共用期間會由 USB/IP 驅動程式接管，在您釋放之前無法在這台電腦上使用。首次共用時會要求系統管理員確認；授權會在幾分鐘內保持有效。</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>語音輸入</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>麥克風音訊不會透過 USB 轉送傳輸。語音請使用串流內的麥克風功能。</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB 轉送需要 Windows。</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>無法取得背景圖片。請稍後再試。</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>背景下載逾時</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>無效的 Pipw 重新導向鏈</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Pipw 圖片無效或過大</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw 圖片超過 20 MiB 的限制</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>無效的 Pipw 重新導向</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API 未傳回圖片重新導向</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw 圖片無法使用</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>此背景圖片無法使用。請改用其他圖片。</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>此安裝方式不支援應用程式內更新。</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>已有更新正在進行中。</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>更新 URL 無效。</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>找不到此版本的更新套件。</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>更新套件的完整性資訊無效。</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>目前的 Corvantis 資料夾無法寫入。請將 Corvantis 移至可寫入的位置、以足夠的權限執行，或手動下載並安裝更新。</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>無法為更新建立暫存資料夾。</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>無法在磁碟上建立更新套件。</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>磁碟可用空間不足，無法更新。需要約 %1 MB 的可用空間。</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>無法判斷更新所需的磁碟可用空間。</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>將更新套件寫入磁碟時失敗。</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>正在下載更新... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>正在下載更新... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>下載更新失敗：%1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>正在驗證更新...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>無法準備更新安裝程式。</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>無法啟動更新程式。</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>正在安裝更新並重新啟動 Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>無法驗證已下載的更新套件。</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>已下載的更新套件未通過完整性檢查。</translation>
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
        <translation>正在結束 %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>跟隨主機</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>使用 Duduveri 主機的設定，不予覆寫。</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>無操作模式</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>傳送無操作模式，並保持目前的顯示配置。</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>啟用模式</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>啟用所選的顯示器以進行串流。</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>主要串流模式</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>啟用所選的顯示器並設為主要顯示器。</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>次要串流模式</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>保留目前的主要顯示器，並將所選的顯示器作為次要顯示器。</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>獨佔顯示器串流模式</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>僅使用所選的顯示器，並停用其他顯示器。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>選擇連線 IP</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>類型：%1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>警告：此位址尚未經過輪詢驗證。</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>「自動」會使用預設的位址選擇方式並自動備援。選擇特定 IP 會將連線固定至該位址。</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>主機已停止回應（%1）。</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>請確認主機已開機並連上網路，然後重新開始串流。</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>與電腦的連線速度緩慢
請降低位元速率</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>與電腦的連線品質不佳</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>此版本的 Corvantis 不支援 %1 上的 GeForce Experience 版本。您必須更新 Corvantis 才能從 %1 串流。</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>您選擇啟用遠端桌面滑鼠模式，這可能會在遊戲中造成問題。</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>您選擇了強制軟體解碼，這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>由於您選擇在沒有 GPU 支援的情況下強制使用 AV1，目前正使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>您的主機軟體或 GPU 不支援 AV1 編碼。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>由於您選擇在沒有 GPU 支援的情況下強制使用 HEVC，目前正使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>您的主機不支援 HEVC 編碼。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>由於您選擇在沒有 GPU 支援的情況下強制使用 H.264，目前正使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>您的主機與用戶端電腦不支援相同的影像編解碼器。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>您的用戶端 GPU 不支援 H.264 解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 編解碼器不支援 HDR。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>您的主機不支援 HDR 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>由於您選擇在沒有 GPU 支援的情況下強制使用 HDR，目前正使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>這台電腦的 GPU 不支援用於 HDR 串流的 AV1 Main10 解碼。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>這台電腦的 GPU 不支援用於 HDR 串流的 HEVC Main10 解碼。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>這台電腦的 GPU 不支援用於 HDR 串流的 10 位元 HEVC 或 AV1 解碼。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>您的主機與用戶端電腦不支援相同的 HDR 影像編解碼器。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>您的主機不支援 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>您的主機不支援以所選影像編解碼器進行 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>由於您選擇在沒有 GPU 支援的情況下強制使用 YUV 4:4:4，目前正使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>這台電腦的 GPU 不支援所選影像編解碼器的 YUV 4:4:4 解碼。</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K 串流需要 GeForce Experience 3.0 或更新版本。</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>目前的音訊裝置不支援您所選的環繞音效設定。</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>無法開啟音訊裝置。此工作階段期間將沒有音訊。</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>一個已連接的控制器沒有對應設定，因此無法使用。請參閱 Corvantis 說明以解決此問題。</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>您主機的 GPU 不支援串流超過 4K 的影像解析度。</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 編解碼器不支援超過 4K 的影像解析度。</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>您選擇的編解碼器與強制硬體解碼設定不相容。這台電腦的 GPU 不支援解碼您選擇的編解碼器。</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>由於這台電腦的 GPU 缺少硬體解碼支援，無法滿足您強制硬體解碼的選擇。</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>已選擇實體 DualSense 震動，但尚未找到可用的 USB DualSense 四聲道音訊端點。Corvantis 會在此次串流期間持續檢查。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>位元速率：%1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>主機傳回錯誤：%1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>正在檢查主機檔案共用...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>主機檔案共用無法使用。</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>正在準備主機檔案...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>主機檔案共用無法使用。正在重試...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> 正在重試...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>無法開啟主機檔案。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>主機檔案已就緒。</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>主機檔案已就緒，但資料夾未能開啟。請檢查 %1。</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>無法初始化影像解碼器。請檢查您的串流設定後再試一次。</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>連線中斷。正在重新連線...（%1 秒）</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>已重新連線</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>主機回報了嚴重的影像編碼錯誤。</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>請嘗試停用 HDR 模式、變更串流解析度，或變更主機的顯示解析度。</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>主機在開始串流時發生問題。</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>請確認主機上沒有開啟受 DRM 保護的內容。您也可以嘗試重新啟動主機。</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>您的網路連線狀況不佳。請降低影像位元速率設定，或改用更快的連線。</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>未收到來自主機的影像。</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>請檢查防火牆與連接埠轉送規則中的連接埠：%1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>連線已中斷</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>錯誤代碼：%1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 裝置</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>沒有共用的裝置</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 個可用</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>已有另一個 USB 裝置正在轉送。</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>無法轉送此 USB 裝置。</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>此主機無法使用 USB 轉送。</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>正在檢查主機的 USB 轉送支援</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>請更新 Duduveri 以使用自動 USB 轉送設定。</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>請在 Duduveri 設定中啟用 USB 轉送，然後重新啟動主機。</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>主機的 USB 轉送無法使用。請檢查其驅動程式與設定。</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>無法檢查主機的 USB 轉送。請再試一次。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB 通道已連線。請在主機上確認裝置是否可用。</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>正在釋放</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 已不在主機上執行。</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>請從主機的應用程式清單重新啟動它以繼續串流。</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>正在重新整理</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>正在重新整理主機檔案...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>此串流已關閉</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>此串流的麥克風已關閉。請在設定中開啟「啟用麥克風串流」，然後重新開始串流。</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>無法啟動麥克風。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>設定檔 %1 %2，且在覆寫前無法保留其副本。</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>設定檔 %1 %2。其原始副本已保留為 %3。</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>包含無法讀取的用戶端憑證或金鑰</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>在主機清單中途被截斷</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>未能完整讀取</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>包含沒有 uuid 的主機「%1」，它無法與任何主機對應，已被略過，請重新配對該主機</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>包含第二個 uuid 為 %1 的主機，已被略過</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>包含無法讀取的主機「%1」的憑證，請重新配對該主機</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>無法剖析</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>包含主機清單的損毀備份，其中遺失了主機「%1」的憑證；已從清單中保留該憑證</translation>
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
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>主機設定</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>輸入設定</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>控制器設定</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>周邊裝置設定</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>相容性與診斷</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen 生態系</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>正在恢復 %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在啟動 %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>啟動 %1 失敗：錯誤 %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>請檢查防火牆與連接埠轉送規則中的連接埠：%1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>這台電腦的網際網路連線正在封鎖 Corvantis。連線至此網路時，透過網際網路串流可能無法正常運作。</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>按 %1 中斷工作階段</translation>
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
        <translation>USB 轉送需要 Windows。</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB 通道設定不完整。</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB 通道已在執行中。</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>轉送 USB 裝置前，請先與此主機配對。</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>主機憑證遭拒：非預期的憑證</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>主機憑證遭拒：%1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>主機傳送了無效的 USB 通道回應。</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>主機無法啟動 USB 轉送。</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>主機無法啟動 USB 轉送：%1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB 通道在連線就緒前已關閉。</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>本機 USB 服務連線失敗：%1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>與主機的連線已中斷：%1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB 通道連線逾時。</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>未安裝 usbipd-win。</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state 執行失敗（結束代碼 %1）。需要 usbipd-win 2.2.0 以上版本。</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>無法解析 usbipd state 的輸出。</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>無法啟動 usbipd。需要 usbipd-win 2.2.0 以上版本。</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>已要求共用。正在重新整理裝置清單…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>已要求停止共用。正在重新整理裝置清單…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>權限提升已取消或失敗。</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>共用 USB 裝置</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>裝置已變更 — 請釋放後重新共用</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>由 macOS 使用中</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>已共用</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>未共用</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>在串流中，開啟懸浮選單中的「USB 裝置」並選取此裝置，即可啟用轉送。</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>共用成功後，開啟懸浮選單中的「USB 裝置」並選取此裝置，即可啟用轉送。</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>共用的裝置會由轉送服務接管，在這台電腦上將無法使用。</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>若要在串流期間還原裝置，請從串流懸浮選單的「USB 裝置」中釋放它，或結束串流。Corvantis 會記住共用狀態，不需要系統管理員確認。</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>停止共用即可在本機還原使用。共用會接管裝置並要求系統管理員確認；授權會在幾分鐘內保持有效。</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>停止共用即可還原使用。共用需要系統管理員確認，每個裝置一次。</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>找不到 USB 裝置。</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 裝置</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止共用</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共用</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd 服務未執行。請啟動該服務後再試一次。</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 轉送驅動程式未執行。請以系統管理員身分啟動 VBoxUSBMon，或重新啟動 Windows。</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>無法驗證本機 USB 服務與驅動程式。請檢查 usbipd-win 的安裝。</translation>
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
        <translation>加入我們的社群交流群組</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>手動新增電腦</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis 有可用的更新：版本 %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>正在準備更新...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>連線 IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>此版本的 Corvantis 未針對您的電腦最佳化。請下載 Corvantis 的「%1」版本以獲得最佳串流效能。</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis 未偵測到可正常運作的硬體加速影像解碼器。在此組態下，串流效能可能會嚴重下降。</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>按一下「說明」按鈕，以取得解決此問題的更多資訊。</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>硬體加速無法在 XWayland 上運作。繼續使用 XWayland 可能導致串流效能不佳。請嘗試以 QT_QPA_PLATFORM=wayland 執行，或切換至 X11。</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>按一下「說明」按鈕以取得更多資訊。</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis 偵測到沒有對應設定的控制器：</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>按一下「說明」按鈕，了解如何設定控制器對應。</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>輸入主機的 IP 位址：</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>沒有自己的主機？</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 提供可直接串流的雲端主機租用服務。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
</TS>
