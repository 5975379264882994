<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>アップデートを確認できません。</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>アップデートがあります: バージョン %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen オープンソースコミュニティ</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen には大きなユーザーコミュニティが集まり、その多くの方々と深い対話を重ねてきました。幅広い実際のフィードバックに導かれ、コミュニティはネットワークとストリーミングについて体系的な理解を築き、映像、音声、タッチ、コントローラー、ネットワーク、マルチデバイス利用にわたる包括的なソリューションを構築し、改良を続けています。エコシステムはデスクトップ PC、Android と Windows の携帯ゲーム機、テレビとセットトップボックス、プロジェクター、VR デバイスなどを網羅し、ゲーム、メディア、創作、リモートコラボレーションのための、より洗練された妥協のないストリーミング体験を目指しています。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認しています...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>動画チャンネル</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>チャットグループ</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>法的通知</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>サードパーティに関する通知</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>本製品は LGPLv3 でライセンスされている usbipkit (%1) を使用しています。</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri は Harrowfen エコシステムの中核となるストリーミングサーバーで、操作される側のデバイスにインストールします。Harrowfen クライアントをさまざまなデバイスと接続し、ゲーム、創作、メディア、リモート操作などに向けた、より強力なストリーミング機能を提供します。</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>今すぐアクセス</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>映像とストリーミング</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>独自のキャプチャ技術</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>強化版 WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>強化版 AMD エンコード</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>スライスエンコード</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>低遅延モード</translation>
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
        <translation>入力と操作</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>ネイティブタッチ</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>ネイティブペン</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>高精度タッチパッド</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>仮想マウス</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense コントローラー</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD 振動</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>スーパーメニュー</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>オーディオとコラボレーション</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>イマーシブオーディオ</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>オーディオ振動</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>リモートマイク</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>クリップボード同期</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>フォルダー共有</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>クライアントアプリは、ストリーミングサーバーを操作する側として機能します。</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>関連リンク</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>モバイルでの入力、コントローラー対応、インターフェース機能に独自のアプローチを取った、コミュニティ強化版の Android クライアント。</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>HarmonyOS NEXT 向けに作られた初の Corvantis クライアント。HarmonyOS での Corvantis の先駆けであり、Harrowfen エコシステムと互換性があります。</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Corvantis クライアントと Duduveri サーバーが同じ LAN 上にないときに、インターネット経由で両者を接続する仮想ネットワークツール。</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>利用できる外部ブラウザーがありません。</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>リモートネットワーク</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 ネットワーク</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>その他のネットワーク</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>自動（デフォルト）</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>自動選択（フォールバックあり）</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>直接起動</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>ゲームを再開</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>ゲームを起動</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ゲームを終了</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>直接起動</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>ホストを選択したらアプリ選択画面を経由せず、すぐにこのアプリを起動します。</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>ゲームを非表示</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>このゲームをアプリ一覧から非表示にします。非表示のゲームを表示するには、ホストを右クリックして %1 を選択します。</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>ゲームを再開</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ゲームを終了</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>アプリがありません</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>このコンピューターにはアプリがないか、一部のアプリが非表示になっているようです</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>この PC への接続に使用する IP アドレスを選択してください:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 を終了しますか？保存されていない進行状況はすべて失われます。</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>ディスプレイ設定</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>ディスプレイを選択:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD ディスプレイ</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>画面の組み合わせモード:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>背景のスタイルを選択</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>コンピューター一覧に表示するランダム背景のスタイルを選択します。ソフトウェア設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>後で決める</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>PC やネットワーク接続に対して高すぎる値を設定すると、遅延、カクつき、エラーの原因になることがあります。</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>解像度と FPS</translation>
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
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>ネイティブ（ノッチを除く）</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>カスタム解像度は GeForce Experience で公式にサポートされていないため、ホストのディスプレイ解像度は設定されません。ゲーム中に手動で設定する必要があります。</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>クライアントまたはホスト PC がサポートしていない解像度は、ストリーミングエラーの原因になることがあります。</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>カスタム解像度を入力:</translation>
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
        <translation>カスタム（%1 FPS）</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>カスタムフレームレートを入力:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>ネットワークと安定性</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>これらの設定は次回のストリーミングから適用されます。ビットレート調整とパケットロス保護はそれぞれ個別に使用できます。</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>ビットレートを自動調整 (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>ネットワークが混雑しているとき、対応する Duduveri ホストが下記の上限まで映像のビットレートを下げられるようにします。</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>映像ビットレートの上限</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>映像ビットレート</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR が選択できる最大の映像ビットレート。FEC は追加の帯域幅を使用します。</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>低速な接続ではビットレートを下げてください。ビットレートを上げると画質が向上します。</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>推奨ビットレートは解像度とフレームレートに応じて変わります。値を入力すると固定されます。</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>解像度やフレームレートを変更しても、選択した値は保持されます。</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>推奨ビットレートを使用（%1 Mbps）</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>パケットロス保護 (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>ホストの FEC 設定を使用します。対応するホストが必要です。それ以外の場合はホストのデフォルト動作になります。</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>対応するホストに、ネットワークのフィードバックに基づいて冗長度を選択させます。それ以外の場合はホストのデフォルト動作になります。</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>固定したパーセンテージがホストの FEC 設定より優先されます。0% で FEC を無効にします。値が大きいほど、映像データに対して追加で使用する帯域幅が増えます。対応するホストが必要です。</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>ホストのデフォルト</translation>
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
        <translation>固定 FEC パーセンテージ</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>画質向上</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>映像 AI 補正（GPU 非対応）</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>映像 AI 補正（実験的）</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>映像 AI 補正</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>GPU の AI 補正機能を利用して映像の画質を向上させます。</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>この機能は、アップスケール、圧縮ノイズの低減、ストリーミング映像の鮮明化を効果的に行います。</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>利用可能な場合は、GPU ドライバーの設定で適切な設定（RTX Video Enhancement など）が有効になっていることを確認してください。</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR レンダリングには使用する GPU によってさまざまな問題があります。対応を進めていますが、現時点では非 HDR の使用をお勧めします。</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>バッテリー駆動中のノートパソコンでこの機能を使用すると、バッテリーの消耗が大幅に増える可能性があります。</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>ストリーミング解像度スケール</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>選択した解像度より低い解像度でレンダリングし、クライアント側でアップスケールします。</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>リモート用の上書き設定</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>インターネット経由でストリーミングする場合、上記の値の代わりに使用されます。</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>リモート解像度</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>リモートフレームレート</translation>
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
        <translation>%1 の ID がペアリング後に変更されました。再インストールされたか、別のコンピューターがそのアドレスで応答しています。再度ペアリングすると新しい ID が信頼されます。</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>コンピューター %1 はペアリングされていません。ゲーム一覧を取得する前に Corvantis を開いてペアリングしてください。</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC に接続しています...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>ペアリングしています... %2 で「%1」を入力してください。</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>ペアリングが完了しました</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 はすでにペアリングされています</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 に接続できませんでした</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>コンピューター %1 はペアリングされていません。ストリーミングする前に Corvantis を開いてペアリングしてください。</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 に接続できませんでした</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>アプリを終了できませんでした。理由: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC に接続しています...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>アプリを終了しています...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>コンピューター %1 はペアリングされていません。ストリーミングする前に Corvantis を開いてペアリングしてください。</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 に接続できませんでした</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>アプリを終了できませんでした。理由: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>アプリ %1 が見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC に接続しています...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>アプリ一覧を読み込んでいます...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 を終了しますか？保存されていない進行状況はすべて失われます。</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>オープンソースと互換性に関する通知</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>オープンソースが簡単ではないことを私たちは知っています。ひとつひとつの機能、テスト、回答、保守アップデートには、実在する人々の時間と労力が費やされています。Harrowfen は GPLv3 に従い、すべてのユーザーがソースを入手し、ソフトウェアを理解し、自由に変更し、その自由を次に引き継げるようにしています。</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>自由と責任</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>元の著作権表示とライセンス表示を保持してください。</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>変更した内容を明記してください。</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>変更版やバイナリ版を配布する場合は、GPLv3 の定めに従い対応するソースを提供してください。</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>下流での使用、研究、変更、再配布を制限する追加条件を課さないでください。</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>違反を支持することはありません</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>GPL 違反が確認され、配布者が是正を拒否しているソフトウェアについて、Harrowfen は専用の互換対応、推奨、宣伝、同梱を行いません。</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>これは対立を生むためではありません。貢献者の成果と、ソースを入手・確認・変更するすべてのユーザーの権利を守るためのものです。</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>プロジェクトの許諾、ソースの入手可能性、ライセンス状況がまだ確認できない場合、コミュニティは慎重な姿勢を保ち、開発者からの説明を歓迎します。証拠なしにプロジェクトを侵害と見なすことはありません。</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>コミュニティ規約</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfen のコミュニティスペースでは、本ソフトウェアを違法行為、ゲームの不正行為、チートの開発や配布、その他他者の権利を侵害する行為に使用することを禁止しており、そうした行為にはコミュニティのサポートは提供されません。</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>オープンソースライセンスと原作者の著作権を尊重してください。</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>未解決のライセンス違反が確認されているソフトウェアをコミュニティで宣伝しないでください。</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>ソフトウェアを共有する際は、可能な限りプロジェクトの入手元とライセンス情報を添えてください。</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>真に自由なオープンソースの代替ソフトウェアを使い、改善し、貢献してください。</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>プログラムのライセンス状況が不明な場合は、宣伝する前にコミュニティに確認してください。</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>最後に</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>ソフトウェアの自由は、ひとりでに維持されるものではありません。それを尊重し守ろうとする、すべての開発者の粘り強さとすべてのユーザーの選択によって生き続けます。オープンソースコミュニティを自由で透明、そして誰もが歓迎される場に保つためにご協力いただき、またそれを築く人々を尊重していただき、ありがとうございます。</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen オープンソースコミュニティ メンテナー一同</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>「%1」はホストのアドレスではありません。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>ペアリングに失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>このホストはもう登録されていません。</translation>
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
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>未ペアリング</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>報告なし</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>使用中のアドレス: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>ペアリング名: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>ローカルアドレス: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>リモートアドレス: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 アドレス: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>手動アドレス: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC アドレス: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>ペアリング状態: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>実行中のゲーム ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS ポート: %1</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>通常はフルスクリーンが最も高いパフォーマンスを発揮しますが、macOS の Spaces、Alt+Tab、スクリーンショットツール、画面上のオーバーレイなどの機能とは、ボーダーレスウィンドウのほうが相性が良い場合があります。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>ボーダーレスウィンドウ</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推奨）</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>引き伸ばし表示</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>クライアントとホスト PC の両方のアスペクト比を無視します。Full-SBS（通常は片目あたり 1920x1080、合計解像度 3840x1080）のみに対応した AR/XR デバイスに Half-SBS（サイドバイサイド）3D 信号を表示する場合に必要です</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>垂直同期</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>垂直同期を無効にすると 1 フレーム未満のレンダリング遅延が可能になりますが、ティアリングが目に見えることがあります</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>フレームペーシング</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>フレームペーシングは、早く届きすぎたフレームを遅らせることで細かなカクつきを軽減します</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>フレームペーシングを使用するには垂直同期を有効にしてください。</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR を有効にする</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ストリームは HDR に対応しますが、ゲームによっては HDR モードを有効にするためにホスト PC に HDR モニターが必要な場合があります。</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>この PC は HDR ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR フォーマット</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) は標準的な HDR フォーマットです。ホストで HDR が有効になっていない場合、HLG のほうが SDR ディスプレイとの互換性に優れています。</translation>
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
        <translation>Windows、Linux、macOS、Steam Link 向けの Harrowfen のクロスプラットフォーム デスクトップクライアント</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>スマートフォン、タブレット、テレビ、車載機、Meta Quest デバイス向けの Harrowfen の Android クライアント</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>スマートフォン、タブレット、2-in-1 デバイス向けの Harrowfen のネイティブ HarmonyOS NEXT クライアント</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>タッチ操作を重視し、コントローラーにも配慮した iPhone・iPad 向け Quillmere クライアント</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>HDR、オーディオ、クリップボード、入力経路を強化した Harrowfen のネイティブ macOS クライアント</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android スマートフォン</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android タブレット</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV ボックス</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android 車載機</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS スマートフォン</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS タブレット</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-in-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>高度な HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>スマートビットレート</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>デスクトップコラボレーション</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense 振動</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>高精度フレーム同期</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>オーディオ振動</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>スーパーメニュー</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>ネイティブタッチ</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>ネイティブペン</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>リモートマイク</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>ジャイロエイム</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>タッチ向けインターフェース</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>コントローラー対応</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>ストリーミング中のウィジェット</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>画質補正</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>イマーシブオーディオ</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>クリップボード同期</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>低遅延入力</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>今すぐアクセス</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>対応プラットフォーム</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>主な機能</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>公式リンク</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Harrowfen オープンソースコミュニティについて</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>中核となる技術:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>により、低遅延ストリーミング、高精度な同期、包括的な HDR 表示を両立します。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続するもの:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>を、ゲーム、創作、リモート操作のためのひとつの入力経路にまとめます。</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>統合するもの:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>により、ストリーミングをエンターテインメントから創作やコラボレーションへと広げます。</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>ホストのファイルをエクスプローラーで開けるようになりました。</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>このセッションではホストのファイルはマウントされていません。</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>ホストのファイルをエクスプローラーで開けませんでした。</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>ファイルマッピング機能を利用できません</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>無効なファイルマッピング VFS 項目 ID: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ホストのファイルの準備ができました。</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>ホストのファイルの準備ができました。大きすぎる項目や階層が深すぎる項目の一部はスキップされました。</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>ホストのファイルをエクスプローラーで開けるようになりました。大きすぎる項目や階層が深すぎる項目の一部はスキップされました。</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>ホストのファイルを利用できません。</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>ホストのファイルのローカルスナップショットを更新できませんでした。</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>ホストのファイルのローカルスナップショットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>ホストのファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>ローカルファイルに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis に内蔵されたホストのファイルのブラウザーはまだ利用できません。</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>アクティブなホストセッションがないため、ホストのファイルをマウントできません。</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>リモートのファイルツリーを利用できないため、ホストのファイルをマウントできません。</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>ホストのファイルをマウントするためのプロバイダーがありません。</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>ファイルマッピングプロトコルのクライアントを利用できません</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>共有フォルダーが見つかりませんでした</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>リモートの項目が見つかりませんでした</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>ディレクトリは読み取り用に開けません</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>読み取りハンドルが開かれていません</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>ディレクトリは読み取れません</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>ホストのファイルのフォルダーを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>機能情報の応答が有効な JSON ではありません: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>ホストのアドレス、HTTPS ポート、証明書、または UUID がありません</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>ファイルマッピング機能の取得中にタイムアウトしました</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>ファイルマッピング機能の応答が大きすぎます</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>ファイルマッピングのホスト証明書が一致しません</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>ファイルマッピング機能ではリダイレクトは許可されていません</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>機能情報の要求が HTTP %1 で失敗しました: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>ファイルマッピングの WebSocket アップグレードが拒否されました: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>ファイルマッピングの WebSocket accept ヘッダーが無効です</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>ファイルマッピングの WebSocket アップグレード応答が大きすぎます</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>ファイルマッピングの WebSocket アップグレードの待機中にタイムアウトしました</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>ファイルマッピング機能を利用できません: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>ファイルマッピングのセッション URL が無効です</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>ファイルマッピングの TLS 接続を開く際にタイムアウトしました</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>ファイルマッピングの WebSocket アップグレード要求の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>ファイルマッピングの WebSocket セッションが接続されていません</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>ファイルマッピングの WebSocket メッセージの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>ファイルマッピングの RPC がすでに実行中です</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ファイルマッピング RPC の応答 ID が要求と一致しません</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>予期しないファイルマッピング RPC 応答: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>ファイルマッピング RPC がエラーを返しました</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>サポートされていない WebSocket フレームフラグ</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>ホストからマスクされた WebSocket フレームを受信しました</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>予期しない WebSocket オペコード %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>無効な WebSocket フレーム長</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket フレームが大きすぎます</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>無効な WebSocket 制御フレーム</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>ホストが WebSocket を閉じました</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket メッセージが大きすぎます</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>予期しない WebSocket テキストフレーム</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>予期しない WebSocket 継続フレーム</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket のテキストが有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>WebSocket フレームの待機中にタイムアウトしました</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocket pong の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket の応答が有効な JSON ではありません: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>予期しないファイルマッピング動作確認の応答: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>共有されているホストのフォルダーがありません。ホスト PC でフォルダーを右クリックし、Corvantis と共有してください。</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>ホストのファイル共有は有効ですが、まだ準備ができていません。</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>ホストのファイル共有はセッショントークンを待っています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>未共有</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>ホストのファイル共有を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>ホストのファイルの準備ができました。このセッションでは、共有フォルダーは読み取り専用です。</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>ホストのファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>ホストのファイルに接続できませんでした: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>ホストのファイルのルートを一覧表示できませんでした: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>ホストのファイルを準備できませんでした。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ホストのファイルの準備ができました。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>このホストはファイル共有を提供していません。</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>スクリーンキーボード</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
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
        <translation>HDR 輝度プロファイル</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Tolvane Duduveri の仮想ディスプレイが使用するディスプレイメタデータを制御します。</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR 有効</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>HDR を有効にすると使用できます</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>ホストのデフォルトを使用</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>クライアントのディスプレイを自動検出</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>輝度を手動で設定</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>輝度の値は送信されません。Tolvane Duduveri は設定済みのデフォルト値を使用します。</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR ディスプレイはストリーミング開始時に検出されます。自動検出は現在 Windows でのみ利用できます。</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>ディスプレイを検出できない場合や、不正確なメタデータが報告される場合は、キャリブレーションした値を使用してください。</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>ピーク輝度</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>最小輝度</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>全画面輝度</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR 輝度範囲</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>知覚的 PQ スケール · マーカーをドラッグして調整します。位置は HDR の信号レベルを示すもので、実際の画面の明るさではありません。</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR ホワイト</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ 上限</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>最小 ≤ 全画面 ≤ ピーク輝度 の順になるよう値を入力してください。</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR 非対応</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>すべてのアプリを表示</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>PC の状態: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>接続 IP を選択</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>PC を起動</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>ネットワークをテスト</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC の名前を変更</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC を削除</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>背景にはローカルの画像ファイルのみ使用できます</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>選択した画像ファイルを利用できません</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>サポートされていない画像形式です</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>選択した画像をデコードできません</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>背景画像の URL が無効です</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>背景画像が 20 MiB を超えています</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>背景サーバーから空の応答が返されました</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>背景画像を読み込めません。別の画像をお試しください。</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>背景画像をデコードできません</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>背景画像は利用できなくなりました。更新してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>背景のエクスポート先ディレクトリを作成できません</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>ファイルを書き込めません</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（推奨）</translation>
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
        <translation>映像コーデック</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>オーディオ構成</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 サラウンド</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 サラウンド</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 サラウンド</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>ストリーミング中はホスト PC のスピーカーをミュート</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>この設定を反映するには、現在プレイ中のゲームを再起動する必要があります</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Corvantis がアクティブウィンドウでないときはストリームの音声をミュート</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab でストリームから切り替えたり、別のウィンドウをクリックしたりしたときに Corvantis の音声をミュートします。</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>マイクのストリーミングを有効にする（テスト）</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>画面の組み合わせモード</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane のディスプレイ制御</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>ホスト設定</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>ストリーミング用にゲーム設定を最適化</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>ストリーミング終了後にホスト PC のアプリを終了</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ストリーミングを終了すると、ストリーミング中のアプリやゲームが閉じられます。保存されていない進行状況はすべて失われます！</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>背景画像を選択</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>画像ファイル (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>ソフトウェア設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>ウィンドウの表示モード</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>アプリ起動時に Corvantis をどのように開くかを選択します。</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>ウィンドウの位置とサイズを記憶</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>次回 Corvantis を起動したときに、前回のウィンドウの位置とサイズを復元します。</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>コンピューター一覧と共通のアプリページに表示する背景を選択します。</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>背景のソース</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>写真、アニメ、カスタム API、ローカル画像、背景なしから選択します。</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>写真 (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>アニメ (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>カスタム API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>ローカル画像</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>背景オーバーレイの不透明度</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>背景画像に重ねる暗いオーバーレイの不透明度を調整します。0% では画像がそのまま表示され、100% では完全に暗くなります。</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>背景画像 API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>画像 API または画像の直接 URL を入力します。空欄にすると写真に戻ります。</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>ローカルの背景画像</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>JPG、PNG、WebP、BMP の画像を選択します。コンピューター一覧に画像を 1 枚ドラッグして背景を置き換えることもできます。</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>デフォルトの背景に戻す</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>カスタム API とローカル画像をクリアし、写真に戻します。</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>通知と連携</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>接続品質の警告を表示</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>構成の警告を表示</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 連携</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Discord のステータスを更新し、ストリーミング中のゲーム名を表示します。</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ストリーミング中はディスプレイをオンのままにする</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ストリーミング中にスクリーンセーバーが起動したり、ディスプレイがスリープしたりするのを防ぎます。</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>アプリ起動時に Corvantis の新しいバージョンを確認します。</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>マウスをゲームではなくリモートデスクトップ向けに最適化</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>クライアントのマウスカーソルをキャプチャせずに、シームレスにマウスを操作できるようにします。リモートデスクトップでの使用に最適ですが、ほとんどのゲームでは動作しません。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>ストリーミング中に Ctrl+Alt+Shift+M で切り替えられます。</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>注意: GeForce Experience の不具合により、ホスト PC に複数のモニターがある場合、このオプションが正しく動作しないことがあります。</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>ローカルカーソルを表示</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>クライアントのマウスカーソルをストリーム内に表示します。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>ストリーミング中に Ctrl+Alt+Shift+C で切り替えられます。</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>マウスの左右ボタンを入れ替える</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt キーと Win キーを入れ替える</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>マウスのスクロール方向を反転</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>システムのキーボードショートカットをキャプチャ</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>ストリーミング中、通常はクライアントの OS が処理する Alt+Tab などのシステム全体のキーボードショートカットをキャプチャします。</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>注意: Windows の Ctrl+Alt+Del など一部のキーボードショートカットは、Corvantis を含むどのアプリケーションでも横取りできません。</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>キャプチャモード</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>システムのキーボードショートカットをキャプチャするタイミングを選択します。</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>フルスクリーン時</translation>
    </message>
    <message>
        <source>always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>タッチ入力</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>タッチスクリーンを仮想トラックパッドとして使用</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>オンにすると、タッチスクリーンがトラックパッドのように動作します。オフにすると、タッチスクリーンでマウスポインターを直接操作します。</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>利用可能な場合は高精度タッチパッド入力を使用</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>対応する Duduveri ホストにネイティブのマルチタッチ トラックパッドの接触情報を送信します。非対応のデバイスやホストではポインター入力に切り替わります。変更は次回のストリーミングから適用されます。</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense 振動</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>オリジナルの PCM を、USB 接続した DualSense のチャンネル 3 と 4 に送信します。接続前にエンドポイントを確認します。変更は次回のストリーミングから適用されます。</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>解析済みのコンパクトな振動信号を受信し、接続中のコントローラーの振動モーターで再現します。変更は次回のストリーミングから適用されます。</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>実機の DualSense（ネイティブ HD 振動）</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense をシミュレート（解析した振動）</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>コントローラー設定</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>コントローラーの A/B と X/Y ボタンを入れ替える</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>コントローラーを Nintendo 風のボタン配置に切り替えます</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>スティックのデッドゾーン</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>この割合未満のスティックの傾きを無視します。スティックのドリフトを補正する場合などに使用します。0% ではスティック入力をそのまま送信します。</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>コントローラー 1 を常に接続状態にする</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>この PC にコントローラーが実際には接続されていなくても、1 台のコントローラーが常にホストに接続された状態を保ちます。</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>起動後に接続されたコントローラーに対応していないゲームをストリーミングする場合にのみ、このオプションを有効にしてください。</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>「%1」ボタンを長押ししてコントローラーでマウスを操作</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>オフの場合、%1 を長押しするとストリーミング中のオーバーレイメニューが開きます。</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis がバックグラウンドのときもコントローラー入力を処理</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis がフォーカスされたウィンドウでない場合でも、コントローラーの入力をキャプチャできるようにします</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>コントローラーの終了コンボ</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>（デフォルト）</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>ストリーミングを終了するボタンの組み合わせを選択します。お使いのデバイスでデフォルトが機能しない場合は、別の組み合わせを使用してください。</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>映像パイプライン</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>映像デコーダー</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>ソフトウェアデコードを強制</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>ハードウェアデコードを強制</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>レンダラー</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 を有効にする</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>デスクトップや文字の多いゲームのストリーミングに適していますが、動きの速いゲームにはお勧めしません。</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>ローカルネットワーク上の PC を自動的に検出（推奨）</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>ブロックされた接続を自動的に検出（推奨）</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>ストリーミング中にパフォーマンス統計を表示</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>ストリーミング中にリアルタイムのパフォーマンス情報を表示します。</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>ストリーミング中はいつでも %1 または %2 で切り替えられます。</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>パフォーマンスオーバーレイは Steam Link と Raspberry Pi ではサポートされていません。</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>オーバーレイメニューの位置</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>コントローラー接続時、この設定が「無効」でなければ %1 の長押しでもメニューが開きます（コントローラーマウスがオフである必要があります）。</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>上端</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右端</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左端</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>フローティングボタン（デフォルト）</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>オーディオキャプチャデバイスがありません。GeForce Experience を再インストールするとこのエラーは解決するはずです。</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>キーボードがない場合は %1 を押すとスクリーンキーボードが開きます。</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>オーバーレイメニュー</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>クイック操作</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>メニューの位置</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>ホストのファイル</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>デバイスを有効化</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>フルスクリーン切り替え</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>コントローラーマウス</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis を終了</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>パフォーマンス統計</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>マウスモード</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>カーソルの表示/非表示</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>マウスを解放</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>クリップボードを貼り付け</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>ポインター範囲ロック</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>上端</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右端</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左端</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>フローティングボタン</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>接続中 — 選択してキャンセル</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>接続済み — 選択して解放</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>解放中</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>選択して有効化</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>クライアント ID を %1 に保存できませんでした。ペアリングを中止します</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>ホスト一覧を %1 に保存できませんでした（ファイルに書き込めません）。ペアリングを中止します</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>%1 とペアリングしましたが、ホスト一覧を %2 に保存できませんでした。クライアントはこのペアリングを記憶できません</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>指定した PC に接続できません。</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>この PC のインターネット接続が Corvantis をブロックしています。このネットワークに接続している間は、インターネット経由のストリーミングが機能しない可能性があります。</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>解決方法については「ヘルプ」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>%1 のアプリ一覧を開けません。</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1 に使用できる接続 IP アドレスがありません。</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>%1 への接続に使用する IP アドレスを選択してください:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 の GeForce Experience のバージョンは、このビルドの Corvantis ではサポートされていません。%1 からストリーミングするには Corvantis をアップデートする必要があります。</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>コンピューターがありません</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>PC の自動検出は無効になっています。PC を手動で追加してください。</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>ローカルネットワーク上で対応ホストを検索しています...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>ここでは PC の自動検出を利用できません。右上の「PC を追加」ボタン (+) からアドレスを指定して PC を追加してください。</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>ホスト PC で %1 を入力してください。ペアリングが完了すると、このダイアログは閉じます。</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>ホスト PC で Duduveri を実行している場合は、Duduveri の Web UI を開いて PIN を入力してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>この PC から Corvantis の接続テストサーバーにまったく到達できなかったため、ネットワークテストを実行できませんでした。インターネット接続を確認するか、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>このネットワークは Corvantis をブロックしていないようです。それでも接続に問題がある場合は、PC のファイアウォール設定を確認してください。</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>インターネット経由でストリーミングする場合は、ゲーミング PC に Corvantis Internet Hosting Tool をインストールし、付属の Internet Streaming Tester を実行してゲーミング PC のインターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>PC の現在のネットワーク接続が Corvantis をブロックしているようです。このネットワークに接続している間は、インターネット経由のストリーミングが機能しない可能性があります。</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>次のネットワークポートがブロックされていました:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis はネットワーク接続をテストし、必要なポートがブロックされていないかを確認しています。</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>数秒かかる場合があります…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>この PC の新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>%1 の接続 IP を切り替えられません。</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>写真に戻しました。</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>ローカルの背景を読み込めなかったため、写真に戻しました。</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>ローカル画像は 1 枚ずつドロップしてください。</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>ドロップして壁紙に設定</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>壁紙を保存</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>壁紙を更新</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>更新の間隔は 10 秒以上空けてください。</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>画像ファイル (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw 画像 (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>画像を保存しました: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>保存に失敗しました: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>保存結果</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 を追加できませんでした: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>応答をホストとして認識できませんでした</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>一意の ID が送られなかったため、他のホストと区別できません</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PC の PIN が一致しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ホスト PC で前回のセッションが実行中のため、ペアリングできません。実行中のゲームを終了するかホスト PC を再起動してから、もう一度ペアリングしてください。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>ペアリングに失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>別のペアリングがすでに進行中です。</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience がエラーを返しました: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>実行中のゲームはこの PC から起動されたものではありません。ホスト PC で手動でゲームを終了するか、最初にゲームを起動したデバイスを使用してください。</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>利用できる外部ブラウザーがありません。</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>環境を確認しています…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP カーネルモジュールが読み込まれていません。デバイスを共有すると Corvantis が自動的に読み込みます。</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB ドライバーが実行されていません。管理者として VBoxUSBMon を起動するか、Windows を再起動してください。</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>同梱の USB 共有サービスを確認できませんでした。Corvantis を再インストールしてください。</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB 共有環境を確認できませんでした。usbip のインストールを確認してください。</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB サービスとドライバーを確認できませんでした。usbipd-win のインストールを確認してください。</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · 準備完了</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · サービス実行中</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>インストール済み (v%1)。usbipd デーモンは実行されていません。デバイスを共有すると Corvantis が起動します。</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>インストール済み (v%1)。usbipd サービスは実行されていません。</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>同梱の USB 共有サービスが見つかりません。Corvantis を再インストールしてください。</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>インストールされていません。USB デバイスを共有するには usbip ツールが必要です。お使いのディストリビューションの USB/IP パッケージ（usbip-utils または linux-tools）をインストールしてください。</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>インストールされていません。USB デバイスを共有するには usbipd-win が必要です。</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB デバイス転送</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>ローカルのコントローラーやその他の周辺機器をストリーミング先のホストと共有します。転送はストリーミング中にデバイスごとに確認され、いつでも停止できます。</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB デバイス転送を有効にする</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>オフの場合、ストリーミング時に USB 転送サービスの検出や起動は行われません。</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB 共有サービス</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>インストール / 修復</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>共有デバイス</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>ストリーミング先のホストに転送できるデバイスを選択します。共有すると、そのデバイスはこのコンピューターから切り離されます。</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>デバイスを管理…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>デバイスの利用可否</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>macOS 自体が管理するデバイス（キーボード、マウス、ストレージ、カメラ）は「macOS で使用中」と表示され、管理者権限がないと共有できません。</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>共有中のデバイスは USB/IP ドライバーに引き継がれ、解放するまでこのコンピューターでは動作しなくなります。初回の共有時には管理者の確認を求められます。この承認は数分間記憶されます。</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>マイクの音声は USB 転送では送られません。音声にはストリーミング中のマイク機能を使用してください。</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB 転送には Windows が必要です。</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>背景画像を取得できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>背景のダウンロードがタイムアウトしました</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>無効な Pipw リダイレクトチェーン</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Pipw 画像が無効か、サイズが大きすぎます</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw 画像が 20 MiB の上限を超えています</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>無効な Pipw リダイレクト</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API が画像のリダイレクトを返しませんでした</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw 画像を利用できません</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>この背景画像は利用できません。別の画像をお試しください。</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>このインストール形式ではアプリ内アップデートはサポートされていません。</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>アップデートはすでに進行中です。</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>アップデートの URL が無効です。</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>このリリースのアップデートパッケージが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>アップデートパッケージの整合性情報が無効です。</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>現在の Corvantis フォルダーに書き込めません。Corvantis を書き込み可能な場所に移動するか、十分な権限で実行するか、アップデートを手動でダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>アップデート用の一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>ディスク上にアップデートパッケージを作成できません。</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>アップデートをダウンロードしています...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>アップデートに必要な空きディスク容量が不足しています。約 %1 MB の空き容量が必要です。</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>アップデートに必要な空きディスク容量を確認できません。</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>アップデートパッケージをディスクに書き込む際に失敗しました。</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>アップデートをダウンロードしています... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>アップデートをダウンロードしています... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>アップデートのダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>アップデートを検証しています...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>アップデートインストーラーを準備できません。</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>アップデーターを起動できません。</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>アップデートをインストールして Corvantis を再起動しています...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>ダウンロードしたアップデートパッケージを検証できません。</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>ダウンロードしたアップデートパッケージは整合性チェックに失敗しました。</translation>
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
        <translation>%1 を終了しています...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>ホストに従う</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Duduveri ホストの設定を上書きせずに使用します。</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>無操作モード</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>無操作モードを送信し、現在のディスプレイ配置を維持します。</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>有効化モード</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>選択したディスプレイをストリーミング用に有効化します。</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>プライマリストリーミングモード</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>選択したディスプレイを有効化し、プライマリに設定します。</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>セカンダリストリーミングモード</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>現在のプライマリディスプレイを維持し、選択したディスプレイをセカンダリとして使用します。</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>専用ディスプレイストリーミングモード</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>選択したディスプレイのみを使用し、他のディスプレイを無効にします。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>接続 IP を選択</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>種類: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>警告: このアドレスはまだポーリングで確認されていません。</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>「自動」は、自動フォールバック付きのデフォルトのアドレス選択を使用します。特定の IP を選択すると、接続がそのアドレスに固定されます。</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>ホストが応答しなくなりました（%1）。</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>ホストの電源が入っていてネットワークに接続されていることを確認してから、ストリーミングを再度開始してください。</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>PC への接続が低速です
ビットレートを下げてください</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>PC への接続が不安定です</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 の GeForce Experience のバージョンは、このビルドの Corvantis ではサポートされていません。%1 からストリーミングするには Corvantis をアップデートする必要があります。</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>リモートデスクトップ用マウスモードを有効にしているため、ゲームで問題が発生する可能性があります。</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>ソフトウェアデコードを強制する設定のため、ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに AV1 を強制する設定のため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ホストのソフトウェアまたは GPU が AV1 のエンコードに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに HEVC を強制する設定のため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>ホスト PC が HEVC のエンコードに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに H.264 を強制する設定のため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>ホスト PC とクライアント PC が共通の映像コーデックに対応していません。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>クライアントの GPU が H.264 のデコードに対応していません。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 コーデックでは HDR はサポートされていません。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>ホスト PC が HDR ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに HDR を強制する設定のため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>この PC の GPU は HDR ストリーミング用の AV1 Main10 デコードに対応していません。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>この PC の GPU は HDR ストリーミング用の HEVC Main10 デコードに対応していません。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>この PC の GPU は HDR ストリーミング用の 10 ビット HEVC または AV1 デコードに対応していません。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>ホスト PC とクライアント PC が共通の HDR 映像コーデックに対応していません。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>ホスト PC が YUV 4:4:4 ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>ホスト PC は選択した映像コーデックでの YUV 4:4:4 ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに YUV 4:4:4 を強制する設定のため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>この PC の GPU は選択した映像コーデックでの YUV 4:4:4 デコードに対応していません。</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K ストリーミングには GeForce Experience 3.0 以降が必要です。</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>選択したサラウンド設定は現在のオーディオデバイスでサポートされていません。</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>オーディオデバイスを開けませんでした。このセッション中は音声を利用できません。</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>接続されているコントローラーにマッピングがないため使用できません。解決するには Corvantis のヘルプを参照してください。</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>ホスト PC の GPU は 4K を超える映像解像度のストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 コーデックでは 4K を超える映像解像度はサポートされていません。</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>選択したコーデックとハードウェアデコードの強制設定は両立しません。この PC の GPU は選択したコーデックのデコードに対応していません。</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>この PC の GPU はハードウェアデコードに対応していないため、ハードウェアデコードの強制設定を満たせません。</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>実機の DualSense 振動が選択されていますが、有効な USB DualSense の 4 チャンネルオーディオエンドポイントがまだ見つかりません。Corvantis はこのストリーミング中、確認を続けます。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>ビットレート: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>ホストがエラーを返しました: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>ホストのファイル共有を確認しています...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>ホストのファイル共有は利用できません。</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>ホストのファイルを準備しています...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>ホストのファイル共有は利用できません。再試行しています...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> 再試行しています...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>ホストのファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ホストのファイルの準備ができました。</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>ホストのファイルの準備はできましたが、フォルダーを開けませんでした。%1 を確認してください。</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>映像デコーダーを初期化できません。ストリーミング設定を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>接続が中断されました。再接続しています...（%1 秒）</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>再接続しました</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>ホスト PC で致命的な映像エンコードエラーが発生しました。</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR モードを無効にする、ストリーミング解像度を変更する、またはホスト PC のディスプレイ解像度を変更してみてください。</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>ストリーミングの開始時にホスト PC で問題が発生しました。</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>ホスト PC で DRM で保護されたコンテンツが開かれていないことを確認してください。ホスト PC を再起動してみることもできます。</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>ネットワーク接続の状態が良くありません。映像ビットレートの設定を下げるか、より高速な接続をお試しください。</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>ホストから映像を受信していません。</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ファイアウォールとポート転送のルールで次のポートを確認してください: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>接続が切断されました</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>エラーコード: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>共有デバイスはありません</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 台利用可能</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>別の USB デバイスがすでに転送されています。</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>この USB デバイスは転送できません。</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>このホストでは USB 転送を利用できません。</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>ホストの USB 転送への対応を確認しています</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>USB 転送の自動セットアップを使用するには、Duduveri をアップデートしてください。</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Duduveri の設定で USB 転送を有効にし、ホストを再起動してください。</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>ホストの USB 転送を利用できません。ドライバーと設定を確認してください。</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>ホストの USB 転送を確認できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB トンネルが接続されました。ホストでデバイスが利用可能か確認してください。</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>解放中</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 はホストで実行されていません。</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>ストリーミングを続けるには、ホストのアプリ一覧からもう一度起動してください。</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>ホストのファイルを更新しています...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>このストリームではオフ</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>このストリームではマイクがオフです。設定で「マイクのストリーミングを有効にする」をオンにしてから、ストリームを開始し直してください。</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>マイクを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>設定ファイル %1: %2。上書きする前にコピーを保存できませんでした。</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>設定ファイル %1: %2。元の状態のコピーを %3 として保存しました。</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>読み取れないクライアント証明書または鍵が含まれています</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>ホスト一覧の途中で途切れていました</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>最後まで読み込めませんでした</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>uuid のないホスト「%1」が含まれていましたが、どのホストとも照合できないため除外しました。そのホストを再度ペアリングしてください</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>uuid %1 のホストが重複して含まれていたため、2 つ目を除外しました</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>ホスト「%1」の証明書を読み取れませんでした。そのホストを再度ペアリングしてください</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>解析できませんでした</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>ホスト一覧の破損したバックアップがあり、ホスト「%1」の証明書が失われていました。一覧の証明書を保持しました</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>ディスプレイ設定</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>ホスト設定</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>入力設定</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>コントローラー設定</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>周辺機器の設定</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>互換性と診断</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen エコシステム</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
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
        <translation>%1 を再開しています...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 を起動しています...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 の起動に失敗しました: エラー %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ファイアウォールとポート転送のルールで次のポートを確認してください: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>この PC のインターネット接続が Corvantis をブロックしています。このネットワークに接続している間は、インターネット経由のストリーミングが機能しない可能性があります。</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>ヒント:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>%1 を押すとセッションを切断します</translation>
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
        <translation>USB 転送には Windows が必要です。</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB トンネルの設定が不完全です。</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB トンネルはすでに実行中です。</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>USB デバイスを転送する前に、このホストとペアリングしてください。</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>ホストの証明書が拒否されました: 予期しない証明書です</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>ホストの証明書が拒否されました: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>ホストから無効な USB トンネル応答が送信されました。</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>ホストで USB 転送を開始できませんでした。</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>ホストで USB 転送を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>接続の準備が整う前に USB トンネルが閉じられました。</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>ローカルの USB サービスへの接続に失敗しました: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>ホストとの接続が失われました: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB トンネルの接続がタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win がインストールされていません。</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state が失敗しました（終了コード %1）。usbipd-win 2.2.0 以降が必要です。</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>usbipd state の出力を解析できませんでした。</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd を起動できませんでした。usbipd-win 2.2.0 以降が必要です。</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>共有を要求しました。デバイス一覧を更新しています…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>共有の停止を要求しました。デバイス一覧を更新しています…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>権限の昇格がキャンセルされたか、失敗しました。</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB デバイスを共有</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>デバイスが変更されました — 解放して再度共有してください</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS で使用中</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有中</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>未共有</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>ストリーミング中にオーバーレイの「USB デバイス」を開き、このデバイスを選択すると転送が有効になります。</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>共有に成功したら、オーバーレイの「USB デバイス」を開き、このデバイスを選択すると転送が有効になります。</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>共有したデバイスは転送サービスに引き継がれ、このコンピューターでは使用できなくなります。</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>ストリーミング中にデバイスを元に戻すには、ストリーミングのオーバーレイの「USB デバイス」メニューから解放するか、ストリーミングを終了してください。共有状態は Corvantis が記憶するため、管理者の確認は不要です。</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>ローカルで使用するには共有を停止してください。共有するとデバイスが引き継がれ、管理者の確認が求められます。この承認は数分間記憶されます。</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>元に戻すには共有を停止してください。共有にはデバイスごとに 1 回、管理者の確認が必要です。</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd サービスが実行されていません。サービスを開始してから再試行してください。</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 転送ドライバーが実行されていません。管理者として VBoxUSBMon を起動するか、Windows を再起動してください。</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>ローカルの USB サービスとドライバーを確認できませんでした。usbipd-win のインストールを確認してください。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>コミュニティのチャットグループに参加</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>PC を手動で追加</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis のアップデートがあります: バージョン %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>アップデートを準備しています...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>接続 IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>ディスプレイ設定</translation>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>このバージョンの Corvantis はお使いの PC 向けに最適化されていません。最高のストリーミング性能を得るには、Corvantis の「%1」版をダウンロードしてください。</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>正常に動作するハードウェアアクセラレーション対応の映像デコーダーが Corvantis で検出されませんでした。この構成では、ストリーミングのパフォーマンスが大幅に低下する可能性があります。</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>この問題の解決方法について詳しくは「ヘルプ」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland ではハードウェアアクセラレーションが機能しません。XWayland のまま続行すると、ストリーミングのパフォーマンスが低下する可能性があります。QT_QPA_PLATFORM=wayland を指定して実行するか、X11 に切り替えてみてください。</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>詳しくは「ヘルプ」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis がマッピングのないコントローラーを検出しました:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>コントローラーのマッピング方法については「ヘルプ」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了しますか？</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>ホスト PC の IP アドレスを入力してください:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>自分のホスト PC をお持ちでない場合</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 では、すぐにストリーミングできるクラウドホストをレンタルしています。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細</translation>
    </message>
</context>
</TS>
