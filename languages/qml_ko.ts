<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>업데이트 가능: 버전 %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>최신 버전을 사용 중입니다.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen 오픈 소스 커뮤니티</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen은 대규모 사용자 커뮤니티를 모으고 그중 많은 사용자와 깊이 있는 대화를 이어 왔습니다. 폭넓은 실제 피드백을 바탕으로 커뮤니티는 네트워크와 스트리밍에 대한 체계적인 이해를 쌓았고, 비디오, 오디오, 터치, 컨트롤러, 네트워크, 멀티 디바이스 사용을 아우르는 완전한 솔루션을 만들어 계속 개선하고 있습니다. 생태계는 데스크톱 PC, Android 및 Windows 휴대용 게임기, TV와 셋톱박스, 프로젝터, VR 기기 등을 포괄하며, 게임, 미디어, 창작, 원격 협업을 위한 더 우아하고 타협 없는 스트리밍 경험을 목표로 합니다.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>동영상 채널</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>채팅 그룹</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>문제 제보</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>법적 고지</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>라이선스 계약</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>타사 고지</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>이 제품은 LGPLv3에 따라 라이선스가 부여된 usbipkit(%1)을 사용합니다.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri는 Harrowfen 생태계의 핵심 스트리밍 서버로, 제어 대상 기기에 설치됩니다. Harrowfen 클라이언트를 다양한 기기와 연결하여 게임, 창작, 미디어, 원격 제어 등을 위한 더 강력한 스트리밍 기능을 제공합니다.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>화면 및 스트리밍</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>자체 캡처 기술</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>향상된 WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>향상된 AMD 인코딩</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>슬라이스 인코딩</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>저지연 모드</translation>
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
        <translation>입력 및 상호작용</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>네이티브 터치</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>네이티브 펜</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>정밀 터치패드</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>가상 마우스</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense 컨트롤러</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD 햅틱</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>슈퍼 메뉴</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>오디오 및 협업</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>몰입형 오디오</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>오디오 햅틱</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>원격 마이크</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>클립보드 동기화</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>폴더 공유</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>클라이언트 앱은 스트리밍 서버를 제어하는 역할을 합니다.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>관련 링크</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>모바일 입력, 컨트롤러 지원, 인터페이스 기능에서 색다른 접근을 택한 커뮤니티 강화 Android 클라이언트입니다.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>HarmonyOS NEXT용으로 만들어진 최초의 Corvantis 클라이언트로, HarmonyOS에서 Corvantis를 개척했으며 Harrowfen 생태계와 호환됩니다.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Corvantis 클라이언트와 Duduveri 서버가 같은 LAN에 있지 않을 때 공용 인터넷을 통해 연결해 주는 가상 네트워크 도구입니다.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>사용할 수 있는 외부 브라우저가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>원격 네트워크</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 네트워크</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>기타 네트워크</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>자동(기본값)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>자동 선택(대체 지원)</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>바로 실행</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>게임 재개</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>게임 실행</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>바로 실행</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>호스트를 선택하면 앱 선택 화면을 거치지 않고 이 앱을 바로 실행합니다.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>게임 숨기기</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>앱 목록에서 이 게임을 숨깁니다. 숨긴 게임을 보려면 호스트를 마우스 오른쪽 버튼으로 클릭하고 %1을(를) 선택하세요.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>게임 재개</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>게임 종료</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>앱 없음</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>이 컴퓨터에 앱이 없거나 일부 앱이 숨겨져 있는 것 같습니다</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>이 PC에 연결할 IP 주소를 선택하세요:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1을(를) 종료하시겠습니까? 저장하지 않은 진행 상황은 모두 사라집니다.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>디스플레이 선택:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>기본값</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD 디스플레이</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>화면 조합 모드:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>배경 스타일 선택</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>컴퓨터 목록에 표시할 무작위 배경의 스타일을 선택하세요. 소프트웨어 설정에서 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>나중에 결정</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>PC나 네트워크 연결에 비해 너무 높은 값을 설정하면 지연, 끊김 또는 오류가 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>해상도 및 FPS</translation>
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
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>네이티브(노치 제외)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience는 사용자 지정 해상도를 공식적으로 지원하지 않으므로 호스트의 디스플레이 해상도를 설정하지 않습니다. 게임 중에 직접 설정해야 합니다.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>클라이언트나 호스트 PC에서 지원하지 않는 해상도는 스트리밍 오류를 일으킬 수 있습니다.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>사용자 지정 해상도 입력:</translation>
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
        <translation>사용자 지정(%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>사용자 지정 프레임 레이트 입력:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>네트워크 및 안정성</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>이 설정은 다음 스트리밍부터 적용됩니다. 비트레이트 조정과 패킷 손실 보호는 각각 따로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>비트레이트 자동 조정(ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>네트워크가 혼잡할 때 호환되는 Duduveri 호스트가 아래 한도 내에서 비디오 비트레이트를 낮출 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>비디오 비트레이트 한도</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>비디오 비트레이트</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR이 선택할 수 있는 최대 비디오 비트레이트입니다. FEC는 추가 대역폭을 사용합니다.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>연결이 느리면 비트레이트를 낮추세요. 비트레이트를 높이면 화질이 좋아집니다.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>권장 비트레이트는 해상도와 프레임 레이트에 따라 달라집니다. 값을 입력하면 고정됩니다.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>해상도나 프레임 레이트를 변경해도 선택한 값이 유지됩니다.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>권장 비트레이트 사용(%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>패킷 손실 보호(FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>호스트의 FEC 설정을 사용합니다. 호환되는 호스트가 필요하며, 그렇지 않으면 호스트의 기본 동작이 사용됩니다.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>호환되는 호스트가 네트워크 피드백에 따라 중복도를 선택하도록 요청합니다. 그렇지 않으면 호스트의 기본 동작이 사용됩니다.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>고정 비율이 호스트의 FEC 설정보다 우선합니다. 0%는 FEC를 끕니다. 값이 높을수록 비디오 데이터 대비 더 많은 대역폭을 사용합니다. 호환되는 호스트가 필요합니다.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>호스트 기본값</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>고정 FEC 비율</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>화질 향상</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>비디오 AI 향상(GPU 미지원)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>비디오 AI 향상(실험적)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>비디오 AI 향상</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>GPU의 AI 향상 기능을 활용하여 비디오 화질을 개선합니다.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>이 기능은 업스케일링, 압축 아티팩트 감소, 스트리밍 콘텐츠의 선명도 향상을 효과적으로 수행합니다.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>참고:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>가능한 경우 GPU 드라이버 설정에서 적절한 설정(예: RTX Video 향상)이 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR 렌더링은 사용하는 GPU에 따라 다양한 문제가 있습니다. 개선 중이지만 현재는 비 HDR 사용을 권장합니다.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>배터리로 작동하는 노트북에서 이 기능을 사용하면 배터리 소모가 크게 늘어날 수 있습니다.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>스트리밍 해상도 배율</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>선택한 해상도보다 낮게 렌더링한 뒤 클라이언트에서 업스케일합니다.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>원격 연결용 설정</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>인터넷을 통해 스트리밍할 때 위의 값 대신 사용됩니다.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>원격 해상도</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>원격 프레임 레이트</translation>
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
        <translation>페어링 이후 %1의 ID가 변경되었습니다. 다시 설치되었거나 다른 컴퓨터가 해당 주소에서 응답하고 있습니다. 다시 페어링하면 새 ID를 신뢰하게 됩니다.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>컴퓨터 %1이(가) 페어링되지 않았습니다. 게임 목록을 가져오기 전에 Corvantis를 열어 페어링하세요.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC에 연결하는 중...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>페어링 중... %2에서 &apos;%1&apos;을(를) 입력하세요.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>페어링이 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1은(는) 이미 페어링되어 있습니다</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1에 연결하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>컴퓨터 %1이(가) 페어링되지 않았습니다. 스트리밍하기 전에 Corvantis를 열어 페어링하세요.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>앱을 종료하지 못했습니다. 원인: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC에 연결하는 중...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>앱을 종료하는 중...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>컴퓨터 %1이(가) 페어링되지 않았습니다. 스트리밍하기 전에 Corvantis를 열어 페어링하세요.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>앱을 종료하지 못했습니다. 원인: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>앱 %1을(를) 찾지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC에 연결하는 중...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>앱 목록을 불러오는 중...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1을(를) 종료하시겠습니까? 저장하지 않은 진행 상황은 모두 사라집니다.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>오픈 소스 및 호환성 고지</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>오픈 소스가 쉽지 않다는 것을 잘 알고 있습니다. 모든 기능, 모든 테스트, 모든 답변, 모든 유지보수 업데이트에는 실제 사람들의 시간과 노력이 들어갑니다. Harrowfen은 GPLv3를 따라 모든 사용자가 소스를 얻고, 소프트웨어를 이해하고, 자유롭게 수정하고, 이러한 자유를 다시 전할 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>자유와 책임</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>원래의 저작권 및 라이선스 고지를 유지하세요.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>변경한 내용을 명확히 밝히세요.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>수정 버전이나 바이너리 버전을 배포할 때는 GPLv3의 요구에 따라 해당 소스를 제공하세요.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>이후의 사용, 연구, 수정 또는 재배포를 제한하는 추가 조건을 부과하지 마세요.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>위반 행위를 지지하지 않습니다</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>GPL 위반이 확인되었고 배포자가 시정을 거부하는 소프트웨어에 대해 Harrowfen은 전용 호환 작업, 추천, 홍보 또는 번들 제공을 하지 않습니다.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>이는 갈등을 만들기 위한 것이 아닙니다. 기여자들의 노력과, 소스를 얻고 살펴보고 수정할 수 있는 모든 사용자의 권리를 보호하기 위한 것입니다.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>프로젝트의 허가, 소스 공개 여부 또는 라이선스 상태를 아직 확인할 수 없는 경우 커뮤니티는 신중한 태도를 유지하며 개발자의 해명을 환영합니다. 증거 없이 프로젝트를 침해로 규정하지 않습니다.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>커뮤니티 약속</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfen 커뮤니티 공간에서는 이 소프트웨어를 불법 활동, 게임 부정행위, 치트 개발 또는 배포, 타인의 권리를 침해하는 행위에 사용하는 것을 금지하며, 이러한 행위는 커뮤니티 지원을 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>오픈 소스 라이선스와 원저작자의 저작권을 존중하세요.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>해결되지 않은 라이선스 위반이 확인된 소프트웨어를 커뮤니티에서 홍보하지 마세요.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>소프트웨어를 공유할 때는 가능하면 프로젝트 출처와 라이선스 정보를 함께 제공하세요.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>진정으로 자유로운 오픈 소스 대안을 사용하고, 개선하고, 기여하세요.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>프로그램의 라이선스 상태가 불분명하면 홍보하기 전에 커뮤니티에 문의하세요.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>맺음말</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>소프트웨어의 자유는 저절로 유지되지 않습니다. 모든 개발자의 꾸준한 노력과, 이를 존중하고 지키려는 모든 사용자의 선택을 통해 이어집니다. 오픈 소스 커뮤니티를 자유롭고 투명하며 누구나 환영받는 곳으로 지켜 주시고, 이를 만들어 가는 사람들을 존중해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen 오픈 소스 커뮤니티 관리자 일동</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot;은(는) 호스트 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>페어링에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>더 이상 등록된 호스트가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>페어링됨</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>페어링 안 됨</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>보고되지 않음</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>이름: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>상태: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>사용 중인 주소: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>페어링 이름: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>로컬 주소: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>원격 주소: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 주소: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>수동 주소: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC 주소: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>페어링 상태: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>실행 중인 게임 ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS 포트: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>디스플레이 모드</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>일반적으로 전체 화면이 가장 좋은 성능을 제공하지만, macOS Spaces, Alt+Tab, 스크린샷 도구, 화면 오버레이 등의 기능과 함께 사용할 때는 테두리 없는 창 모드가 더 잘 맞을 수 있습니다.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>테두리 없는 창</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>창 모드</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(권장)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>늘려서 표시</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>클라이언트와 호스트 PC의 화면 비율을 모두 무시합니다. Full-SBS만 지원하는 AR/XR 기기(보통 한쪽 눈당 1920x1080, 즉 전체 해상도 3840x1080)에 Half-SBS(사이드 바이 사이드) 3D 신호를 표시하려면 필요합니다</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>수직 동기화</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>수직 동기화를 끄면 1프레임 미만의 렌더링 지연이 가능하지만, 화면 찢김이 보일 수 있습니다</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>프레임 페이싱</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>프레임 페이싱은 너무 일찍 도착한 프레임을 지연시켜 미세한 끊김을 줄입니다</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>프레임 페이싱을 사용하려면 수직 동기화를 켜세요.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR 사용</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>스트림이 HDR을 지원하게 되지만, 일부 게임은 HDR 모드를 켜려면 호스트 PC에 HDR 모니터가 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>이 PC에서는 HDR 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR 형식</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10(PQ)은 표준 HDR 형식입니다. 호스트에서 HDR이 활성화되지 않은 경우 HLG가 SDR 디스플레이와 더 잘 호환됩니다.</translation>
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
        <translation>macOS 강화판</translation>
    </message>
    <message>
        <source>Corvantis Rq for HarmonyOS</source>
        <translation>Corvantis Rq for HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Windows, Linux, macOS, Steam Link용 Harrowfen 크로스 플랫폼 데스크톱 클라이언트</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>휴대폰, 태블릿, TV, 차량용 헤드 유닛, Meta Quest 기기용 Harrowfen Android 클라이언트</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>휴대폰, 태블릿, 2-in-1 기기용 Harrowfen 네이티브 HarmonyOS NEXT 클라이언트</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>iPhone과 iPad를 위한, 터치 중심이면서 컨트롤러 친화적인 Quillmere 클라이언트</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>HDR, 오디오, 클립보드, 입력 경로가 향상된 Harrowfen 네이티브 macOS 클라이언트</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android 휴대폰</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android 태블릿</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV 박스</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android 헤드 유닛</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS 휴대폰</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS 태블릿</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-in-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>고급 HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>스마트 비트레이트</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>데스크톱 협업</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense 햅틱</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>정밀 프레임 동기화</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>오디오 햅틱</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>슈퍼 메뉴</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>네이티브 터치</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>네이티브 펜</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>원격 마이크</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>자이로 조준</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>터치 중심 인터페이스</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>컨트롤러 친화적</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>스트리밍 중 위젯</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>화질 향상</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>몰입형 오디오</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>클립보드 동기화</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>저지연 입력</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>지원 플랫폼</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>주요 기능</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>공식 링크</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Harrowfen 오픈 소스 커뮤니티 소개</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>핵심 기술:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>을(를) 바탕으로 저지연 스트리밍, 정밀한 동기화, 완전한 HDR 표현을 결합합니다.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>을(를) 게임, 창작, 원격 제어를 위한 하나의 입력 경로로 연결합니다.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>통합:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>을(를) 하나로 모아 스트리밍을 엔터테인먼트에서 창작과 협업으로 확장합니다.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>탐색기에서 호스트 파일을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>이 세션에는 호스트 파일이 마운트되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>탐색기에서 호스트 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>파일 매핑 기능을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>잘못된 파일 매핑 VFS 항목 ID: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>호스트 파일이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>호스트 파일이 준비되었습니다. 너무 크거나 깊은 위치에 있는 일부 항목은 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>탐색기에서 호스트 파일을 사용할 수 있습니다. 너무 크거나 깊은 위치에 있는 일부 항목은 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>호스트 파일을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>호스트 파일의 로컬 스냅샷을 새로 고칠 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>호스트 파일의 로컬 스냅샷을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>호스트 파일을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>로컬 파일에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis 기본 제공 호스트 파일 브라우저는 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>활성 호스트 세션이 없어 호스트 파일을 마운트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>원격 파일 트리를 사용할 수 없어 호스트 파일을 마운트할 수 없습니다.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>사용 가능한 호스트 파일 마운트 공급자가 없습니다.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>파일 매핑 프로토콜 클라이언트를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>공유 폴더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>원격 항목을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>디렉터리는 읽기용으로 열 수 없습니다</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>읽기 핸들이 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>디렉터리는 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>호스트 파일 폴더를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>기능 응답이 올바른 JSON이 아닙니다: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>호스트 주소, HTTPS 포트, 인증서 또는 UUID가 없습니다</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>파일 매핑 기능을 가져오는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>파일 매핑 기능 응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>파일 매핑 호스트 인증서가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>파일 매핑 기능 요청에는 리디렉션이 허용되지 않습니다</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>기능 요청이 HTTP %1(으)로 실패했습니다: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>파일 매핑 WebSocket 업그레이드가 거부되었습니다: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>파일 매핑 WebSocket accept 헤더가 잘못되었습니다</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>파일 매핑 WebSocket 업그레이드 응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>파일 매핑 WebSocket 업그레이드 대기 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>파일 매핑 기능을 사용할 수 없습니다: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>파일 매핑 세션 URL이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>파일 매핑 TLS 연결을 여는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>파일 매핑 WebSocket 업그레이드 요청을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>파일 매핑 WebSocket 세션이 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>파일 매핑 WebSocket 메시지를 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>파일 매핑 RPC가 이미 진행 중입니다</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>파일 매핑 RPC 응답 ID가 요청과 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>예기치 않은 파일 매핑 RPC 응답: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>파일 매핑 RPC가 오류를 반환했습니다</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>지원되지 않는 WebSocket 프레임 플래그</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>호스트에서 마스킹된 WebSocket 프레임을 받았습니다</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>예기치 않은 WebSocket opcode %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>잘못된 WebSocket 프레임 길이</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket 프레임이 너무 큽니다</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>잘못된 WebSocket 제어 프레임</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>호스트가 WebSocket을 닫았습니다</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket 메시지가 너무 큽니다</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>예기치 않은 WebSocket 텍스트 프레임</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>예기치 않은 WebSocket 연속 프레임</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket 텍스트가 올바른 UTF-8이 아닙니다</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>WebSocket 프레임 대기 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocket pong을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket 응답이 올바른 JSON이 아닙니다: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>예기치 않은 파일 매핑 점검 응답: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>공유된 호스트 폴더가 없습니다. 호스트 PC에서 폴더를 마우스 오른쪽 버튼으로 클릭하고 Corvantis와 공유하세요.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>호스트 파일 공유가 켜져 있지만 아직 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>호스트 파일 공유가 세션 토큰을 기다리고 있습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>공유 안 됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>호스트 파일 공유를 확인할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>시작 중</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>호스트 파일이 준비되었습니다. 이 세션에서 공유 폴더는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>호스트 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>호스트 파일에 연결할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>호스트 파일의 루트 목록을 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>호스트 파일을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>호스트 파일이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>이 호스트는 파일 공유를 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>화상 키보드</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR 밝기 프로필</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Tolvane Duduveri의 가상 디스플레이가 사용하는 디스플레이 메타데이터를 제어합니다.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR 활성</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>HDR을 켜면 사용 가능</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>호스트 기본값 사용</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>클라이언트 디스플레이 자동 감지</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>밝기 직접 설정</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>밝기 값을 보내지 않습니다. Tolvane Duduveri는 설정된 기본값을 사용합니다.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR 디스플레이는 스트리밍이 시작될 때 감지됩니다. 자동 감지는 현재 Windows에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>디스플레이를 감지할 수 없거나 부정확한 메타데이터가 보고될 때는 보정된 값을 사용하세요.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>최대 밝기</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>니트</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>최소 밝기</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>전체 화면 밝기</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR 휘도 범위</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>지각적 PQ 눈금 · 마커를 끌어 조정하세요. 위치는 실제 화면 밝기가 아니라 HDR 신호 레벨을 나타냅니다.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR 화이트</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ 한계</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>최소 ≤ 전체 화면 ≤ 최대 밝기 순서가 되도록 값을 입력하세요.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR 지원 안 됨</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>모든 앱 보기</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>PC 상태: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>연결 IP 선택</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>PC 깨우기</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>네트워크 테스트</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC 삭제</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>세부 정보 보기</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>로컬 이미지 파일만 배경으로 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>선택한 이미지 파일을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>지원되지 않는 이미지 형식입니다</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>선택한 이미지를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>잘못된 배경 이미지 URL입니다</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>배경 이미지가 20 MiB보다 큽니다</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>배경 서버가 빈 응답을 반환했습니다</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>배경 이미지를 불러올 수 없습니다. 다른 이미지를 사용해 보세요.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>배경 이미지를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>배경 이미지를 더 이상 사용할 수 없습니다. 새로 고친 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>배경 내보내기 디렉터리를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>자동(권장)</translation>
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
        <translation>비디오 코덱</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>오디오 구성</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 서라운드 사운드</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 서라운드 사운드</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 서라운드 사운드</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>스트리밍 중 호스트 PC 스피커 음소거</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>이 설정을 적용하려면 현재 진행 중인 게임을 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Corvantis가 활성 창이 아닐 때 오디오 스트림 음소거</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab으로 스트림에서 벗어나거나 다른 창을 클릭하면 Corvantis의 오디오를 음소거합니다.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>마이크 스트리밍 사용(테스트)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>화면 조합 모드</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane 디스플레이 제어</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>호스트 설정</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>스트리밍에 맞게 게임 설정 최적화</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>스트리밍 종료 후 호스트 PC의 앱 종료</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>스트리밍을 끝내면 스트리밍 중인 앱이나 게임이 닫힙니다. 저장하지 않은 진행 상황은 모두 사라집니다!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>배경 이미지 선택</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>이미지 파일 (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>소프트웨어 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>창 표시 모드</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>애플리케이션을 시작할 때 Corvantis를 여는 방식을 선택합니다.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>창 모드</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>창 위치와 크기 기억</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>다음에 Corvantis를 시작할 때 이전 창 위치와 크기를 복원합니다.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>컴퓨터 목록과 공용 애플리케이션 페이지에 표시할 배경을 선택합니다.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>배경 소스</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>사진, 애니메이션, 사용자 지정 API, 로컬 이미지 또는 배경 없음을 선택합니다.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>사진 (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>애니메이션 (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>사용자 지정 API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>로컬 이미지</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>배경 오버레이 불투명도</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>배경 이미지 위 어두운 오버레이의 불투명도를 조정합니다. 0%는 이미지를 선명하게 유지하고, 100%는 완전히 어둡게 만듭니다.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>배경 이미지 API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>이미지 API 또는 이미지 직접 URL을 입력하세요. 비워 두면 사진으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>로컬 배경 이미지</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>JPG, PNG, WebP 또는 BMP 이미지를 선택하세요. 컴퓨터 목록에 이미지 하나를 끌어다 놓아 배경을 바꿀 수도 있습니다.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>기본 배경으로 복원</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>사용자 지정 API와 로컬 이미지를 지우고 사진으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>알림 및 연동</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>연결 품질 경고 표시</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>구성 경고 표시</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 연동</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Discord 상태를 업데이트하여 스트리밍 중인 게임 이름을 표시합니다.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>스트리밍 중 디스플레이 켜진 상태 유지</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>스트리밍 중 화면 보호기가 시작되거나 디스플레이가 절전 모드로 전환되지 않도록 합니다.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>앱이 시작될 때 Corvantis의 새 버전을 확인합니다.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>게임 대신 원격 데스크톱에 맞게 마우스 최적화</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>클라이언트의 마우스 커서를 캡처하지 않고 매끄럽게 마우스를 제어할 수 있습니다. 원격 데스크톱 사용에 적합하지만 대부분의 게임에서는 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>스트리밍 중 Ctrl+Alt+Shift+M으로 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>참고: GeForce Experience의 버그로 인해 호스트 PC에 모니터가 여러 대 있으면 이 옵션이 제대로 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>로컬 커서 표시</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>클라이언트의 마우스 커서가 스트림에 보이도록 합니다.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>스트리밍 중 Ctrl+Alt+Shift+C로 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>마우스 왼쪽/오른쪽 버튼 바꾸기</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt 키와 Win 키 바꾸기</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>마우스 스크롤 방향 반전</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>시스템 키보드 단축키 캡처</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>스트리밍 중 일반적으로 클라이언트 OS가 처리하는 Alt+Tab 같은 시스템 전체 키보드 단축키를 캡처합니다.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>참고: Windows의 Ctrl+Alt+Del 같은 일부 키보드 단축키는 Corvantis를 포함한 어떤 애플리케이션도 가로챌 수 없습니다.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>캡처 모드</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>시스템 키보드 단축키를 캡처할 시점을 선택합니다.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>전체 화면일 때</translation>
    </message>
    <message>
        <source>always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>터치 입력</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>터치스크린을 가상 트랙패드로 사용</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>선택하면 터치스크린이 트랙패드처럼 작동합니다. 선택하지 않으면 터치스크린이 마우스 포인터를 직접 제어합니다.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>가능하면 정밀 터치패드 입력 사용</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>호환되는 Duduveri 호스트에 네이티브 멀티 터치 트랙패드 접점을 보냅니다. 지원되지 않는 기기와 호스트에서는 포인터 입력으로 대체됩니다. 변경 사항은 다음 스트리밍부터 적용됩니다.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense 햅틱</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>원본 PCM을 USB로 연결된 DualSense의 3번과 4번 채널로 보냅니다. 연결 전에 엔드포인트를 확인합니다. 변경 사항은 다음 스트리밍부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>분석된 간결한 햅틱 신호를 받아 연결된 컨트롤러의 진동 모터로 재현합니다. 변경 사항은 다음 스트리밍부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>실제 DualSense(네이티브 HD 햅틱)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense 시뮬레이션(분석된 진동)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>게임패드 설정</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>게임패드 A/B 및 X/Y 버튼 바꾸기</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>게임패드를 닌텐도 방식의 버튼 배치로 전환합니다</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>스틱 데드존</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>이 비율보다 작은 스틱 기울기를 무시합니다. 예를 들어 스틱 쏠림을 보정할 때 사용합니다. 0%는 스틱 입력을 그대로 보냅니다.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>게임패드 1번 항상 연결됨으로 강제</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>이 PC에 실제로 연결된 게임패드가 없어도 게임패드 하나가 항상 호스트에 연결된 상태로 유지되도록 강제합니다.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>시작 후에 연결된 게임패드를 지원하지 않는 게임을 스트리밍할 때만 이 옵션을 켜세요.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>&apos;%1&apos; 버튼을 길게 눌러 게임패드로 마우스 제어</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>이 옵션이 꺼져 있으면 %1을(를) 길게 눌렀을 때 대신 스트리밍 중 오버레이 메뉴가 열립니다.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis가 백그라운드에 있을 때도 게임패드 입력 처리</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis가 현재 포커스된 창이 아니어도 게임패드 입력을 캡처할 수 있도록 합니다</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>게임패드 종료 조합</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(기본값)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>스트리밍을 종료할 버튼 조합을 선택하세요. 기본 조합이 기기에서 작동하지 않으면 다른 조합을 사용하세요.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>비디오 파이프라인</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>비디오 디코더</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>소프트웨어 디코딩 강제</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>하드웨어 디코딩 강제</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>렌더러</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 사용</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>데스크톱이나 텍스트가 많은 게임의 스트리밍에 적합하지만, 빠른 템포의 게임에는 권장하지 않습니다.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>로컬 네트워크의 PC 자동 찾기(권장)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>차단된 연결 자동 감지(권장)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>스트리밍 중 성능 통계 표시</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>스트리밍 중 실시간 스트림 성능 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>스트리밍 중 언제든지 %1 또는 %2(으)로 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>성능 오버레이는 Steam Link 또는 Raspberry Pi에서 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>오버레이 메뉴 위치</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>게임패드가 연결된 경우 이 항목이 &apos;사용 안 함&apos;이 아니면 %1을(를) 길게 눌러도 메뉴가 열립니다(게임패드 마우스가 꺼져 있어야 함).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>위쪽 가장자리</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>오른쪽 가장자리</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>왼쪽 가장자리</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>플로팅 버튼(기본값)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>오디오 캡처 장치가 없습니다. GeForce Experience를 다시 설치하면 이 오류가 해결됩니다.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>키보드가 없나요? %1을(를) 눌러 화상 키보드를 여세요.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>오버레이 메뉴</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>빠른 작업</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>메뉴 위치</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>호스트 파일</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB 장치</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>장치 활성화</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>전체 화면 전환</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>게임패드 마우스</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis 종료</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>성능 통계</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>마우스 모드</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>커서 표시/숨기기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>마우스 해제</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>클립보드 붙여넣기</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>포인터 영역 잠금</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>위쪽 가장자리</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>오른쪽 가장자리</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>왼쪽 가장자리</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>플로팅 버튼</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>장치를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>연결 중 — 선택하면 취소</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>연결됨 — 선택하면 해제</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>해제 중</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>선택하면 활성화</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>클라이언트 ID를 %1에 저장할 수 없어 페어링하지 않습니다</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>호스트 목록을 %1에 저장할 수 없습니다(파일에 쓸 수 없음). 페어링하지 않습니다</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>%1와(과) 페어링했지만 호스트 목록을 %2에 저장할 수 없습니다. 클라이언트가 이 페어링을 기억하지 못합니다</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>지정한 PC에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>이 PC의 인터넷 연결이 Corvantis를 차단하고 있습니다. 이 네트워크에 연결되어 있는 동안에는 인터넷을 통한 스트리밍이 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>가능한 해결 방법을 보려면 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>%1의 앱 목록을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1에 사용할 수 있는 연결 IP 주소가 없습니다.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>%1에 연결할 IP 주소를 선택하세요:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1의 GeForce Experience 버전은 이 Corvantis 빌드에서 지원되지 않습니다. %1에서 스트리밍하려면 Corvantis를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>컴퓨터 없음</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>PC 자동 검색이 꺼져 있습니다. PC를 직접 추가하세요.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>로컬 네트워크에서 호환되는 호스트를 검색하는 중...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>여기서는 PC 자동 검색을 사용할 수 없습니다. 오른쪽 위의 PC 추가 버튼(+)으로 주소를 입력해 PC를 추가하세요.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>호스트 PC에서 %1을(를) 입력하세요. 페어링이 완료되면 이 대화 상자가 닫힙니다.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>호스트 PC에서 Duduveri를 실행 중이라면 Duduveri 웹 UI로 이동하여 PIN을 입력하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>이 PC에서 Corvantis 연결 테스트 서버에 하나도 연결할 수 없어 네트워크 테스트를 수행하지 못했습니다. 인터넷 연결을 확인하거나 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>이 네트워크는 Corvantis를 차단하지 않는 것으로 보입니다. 그래도 연결에 문제가 있으면 PC의 방화벽 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>인터넷을 통해 스트리밍하려면 게이밍 PC에 Corvantis Internet Hosting Tool을 설치하고, 포함된 Internet Streaming Tester를 실행하여 게이밍 PC의 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>PC의 현재 네트워크 연결이 Corvantis를 차단하고 있는 것 같습니다. 이 네트워크에 연결되어 있는 동안에는 인터넷을 통한 스트리밍이 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>다음 네트워크 포트가 차단되었습니다:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis가 필요한 포트가 차단되었는지 확인하기 위해 네트워크 연결을 테스트하고 있습니다.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>몇 초 정도 걸릴 수 있습니다…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>이 PC의 새 이름을 입력하세요:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>%1의 연결 IP를 전환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>사진으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>로컬 배경을 불러올 수 없어 사진으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>로컬 이미지는 한 번에 하나씩 놓으세요.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>놓아서 배경화면으로 설정</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>배경화면 저장</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>배경화면 새로 고침</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>새로 고침 간격은 최소 10초 이상으로 해 주세요.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>저장할 위치 선택</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>이미지 파일 (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw 이미지 (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>이미지 저장 위치: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>저장 실패: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>저장 결과</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1을(를) 추가할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>응답을 호스트로 인식할 수 없습니다</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>고유 ID를 보내지 않아 다른 호스트와 구별할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PC의 PIN이 일치하지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>호스트 PC에서 이전 세션이 아직 실행 중일 때는 페어링할 수 없습니다. 실행 중인 게임을 종료하거나 호스트 PC를 다시 시작한 후 다시 페어링하세요.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>페어링에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>다른 페어링 시도가 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience에서 오류를 반환했습니다: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>실행 중인 게임은 이 PC에서 시작한 것이 아닙니다. 호스트 PC에서 직접 게임을 종료하거나 처음 게임을 시작한 기기를 사용하세요.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>사용할 수 있는 외부 브라우저가 없습니다.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>환경 확인 중…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP 커널 모듈이 로드되지 않았습니다. 장치를 공유하면 Corvantis가 자동으로 로드합니다.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 드라이버가 실행되고 있지 않습니다. 관리자 권한으로 VBoxUSBMon을 시작하거나 Windows를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>번들로 제공되는 USB 공유 서비스를 확인할 수 없습니다. Corvantis를 다시 설치하세요.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB 공유 환경을 확인할 수 없습니다. usbip 설치 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB 서비스와 드라이버를 확인할 수 없습니다. usbipd-win 설치 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · 준비됨</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · 서비스 실행 중</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>설치됨(v%1). usbipd 데몬이 실행되고 있지 않습니다. 장치를 공유하면 Corvantis가 시작합니다.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>설치됨(v%1). usbipd 서비스가 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>번들로 제공되는 USB 공유 서비스가 없습니다. Corvantis를 다시 설치하세요.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>설치되지 않음. USB 장치를 공유하려면 usbip 도구가 필요합니다. 배포판의 USB/IP 패키지(usbip-utils 또는 linux-tools)를 설치하세요.</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>설치되지 않음. USB 장치를 공유하려면 usbipd-win이 필요합니다.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB 장치 포워딩</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>로컬 게임패드와 기타 주변 기기를 스트리밍 호스트와 공유합니다. 포워딩은 스트리밍 중 장치별로 확인되며 언제든지 중지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB 장치 포워딩 사용</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>꺼져 있으면 스트리밍할 때 USB 포워딩 서비스를 검색하거나 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB 공유 서비스</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>설치 / 복구</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>공유 장치</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>스트리밍 호스트로 포워딩할 수 있는 장치를 선택하세요. 공유하는 동안에는 이 컴퓨터에서 해당 장치를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>장치 관리…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>장치 사용 가능 여부</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>macOS가 직접 관리하는 장치(키보드, 마우스, 저장 장치, 카메라)는 &quot;macOS에서 사용 중&quot;으로 표시되며 관리자 권한 없이는 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>공유 중인 장치는 USB/IP 드라이버가 넘겨받으므로 해제할 때까지 이 컴퓨터에서 작동하지 않습니다. 처음 공유할 때 관리자 확인을 요청하며, 이 승인은 몇 분 동안 기억됩니다.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>음성 입력</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>마이크 오디오는 USB 포워딩으로 전달되지 않습니다. 음성에는 스트리밍 중 마이크 기능을 사용하세요.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB 전달에는 Windows가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>배경 이미지를 가져올 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>배경 다운로드 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>잘못된 Pipw 리디렉션 체인</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>잘못되었거나 너무 큰 Pipw 이미지</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw 이미지가 20 MiB 제한을 초과합니다</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>잘못된 Pipw 리디렉션</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API가 이미지 리디렉션을 반환하지 않았습니다</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw 이미지를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>이 배경 이미지를 사용할 수 없습니다. 다른 이미지를 사용해 보세요.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>이 설치 방식에서는 앱 내 업데이트가 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>업데이트가 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>업데이트 URL이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>이 릴리스의 업데이트 패키지를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>업데이트 패키지의 무결성 정보가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>현재 Corvantis 폴더에 쓸 수 없습니다. Corvantis를 쓰기 가능한 위치로 옮기거나, 충분한 권한으로 실행하거나, 업데이트를 직접 다운로드하여 설치하세요.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>업데이트용 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>디스크에 업데이트 패키지를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>업데이트 다운로드 중...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>업데이트에 필요한 디스크 여유 공간이 부족합니다. 약 %1 MB의 여유 공간이 필요합니다.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>업데이트에 필요한 디스크 여유 공간을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>업데이트 패키지를 디스크에 쓰는 중 실패했습니다.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>업데이트 다운로드 중... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>업데이트 다운로드 중... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>업데이트를 다운로드하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>업데이트 설치 프로그램을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>업데이트 프로그램을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>업데이트를 설치하고 Corvantis를 다시 시작하는 중...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>다운로드한 업데이트 패키지를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>다운로드한 업데이트 패키지가 무결성 검사를 통과하지 못했습니다.</translation>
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
        <translation>%1 종료 중...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>호스트 설정 따르기</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Duduveri 호스트 설정을 덮어쓰지 않고 사용합니다.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>작업 없음 모드</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>작업 없음 모드를 보내고 현재 디스플레이 배치를 유지합니다.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>활성화 모드</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>선택한 디스플레이를 스트리밍용으로 활성화합니다.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>주 디스플레이 스트리밍 모드</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>선택한 디스플레이를 활성화하고 주 디스플레이로 설정합니다.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>보조 디스플레이 스트리밍 모드</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>현재 주 디스플레이를 유지하고 선택한 디스플레이를 보조 디스플레이로 사용합니다.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>단독 디스플레이 스트리밍 모드</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>선택한 디스플레이만 사용하고 다른 디스플레이는 끕니다.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>연결 IP 선택</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>유형: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>경고: 이 주소는 아직 폴링으로 확인되지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;자동&quot;은 자동 대체 기능이 있는 기본 주소 선택 방식을 사용합니다. 특정 IP를 선택하면 연결이 해당 주소로 고정됩니다.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>호스트가 응답하지 않습니다(%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>호스트가 켜져 있고 네트워크에 연결되어 있는지 확인한 후 스트리밍을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>PC 연결 속도가 느림
비트레이트를 낮추세요</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>PC 연결 상태가 좋지 않음</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1의 GeForce Experience 버전은 이 Corvantis 빌드에서 지원되지 않습니다. %1에서 스트리밍하려면 Corvantis를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>원격 데스크톱 마우스 모드를 켜도록 선택했기 때문에 게임에서 문제가 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>소프트웨어 디코딩을 강제하도록 설정했기 때문에 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 AV1을 강제하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>호스트 소프트웨어 또는 GPU가 AV1 인코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 HEVC를 강제하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>호스트 PC가 HEVC 인코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 H.264를 강제하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>호스트 PC와 클라이언트 PC가 같은 비디오 코덱을 지원하지 않습니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>클라이언트 GPU가 H.264 디코딩을 지원하지 않습니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 코덱에서는 HDR이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>호스트 PC가 HDR 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 HDR을 강제하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>이 PC의 GPU는 HDR 스트리밍을 위한 AV1 Main10 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>이 PC의 GPU는 HDR 스트리밍을 위한 HEVC Main10 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>이 PC의 GPU는 HDR 스트리밍을 위한 10비트 HEVC 또는 AV1 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>호스트 PC와 클라이언트 PC가 같은 HDR 비디오 코덱을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>호스트 PC가 YUV 4:4:4 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>호스트 PC가 선택한 비디오 코덱으로 YUV 4:4:4 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU 지원 없이 YUV 4:4:4를 강제하도록 선택했기 때문에 소프트웨어 디코딩을 사용합니다. 스트리밍 성능이 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>이 PC의 GPU는 선택한 비디오 코덱의 YUV 4:4:4 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K 스트리밍에는 GeForce Experience 3.0 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>선택한 서라운드 사운드 설정은 현재 오디오 장치에서 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>오디오 장치를 열지 못했습니다. 이 세션 동안 오디오를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>연결된 게임패드에 매핑이 없어 사용할 수 없습니다. 해결하려면 Corvantis 도움말을 참조하세요.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>호스트 PC의 GPU가 4K를 초과하는 비디오 해상도의 스트리밍을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 코덱에서는 4K를 초과하는 비디오 해상도가 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>선택한 코덱과 하드웨어 디코딩 강제 설정이 호환되지 않습니다. 이 PC의 GPU는 선택한 코덱의 디코딩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>이 PC의 GPU에 하드웨어 디코딩 지원이 없어 하드웨어 디코딩 강제 설정을 적용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>실제 DualSense 햅틱을 선택했지만 활성화된 USB DualSense 4채널 오디오 엔드포인트를 아직 찾지 못했습니다. Corvantis는 이번 스트리밍 동안 계속 확인합니다.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>비트레이트: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>호스트에서 오류를 반환했습니다: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>호스트 파일 공유 확인 중...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>호스트 파일 공유를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>호스트 파일 준비 중...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>호스트 파일 공유를 사용할 수 없습니다. 다시 시도하는 중...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> 다시 시도하는 중...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>호스트 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>호스트 파일이 준비되었습니다.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>호스트 파일이 준비되었지만 폴더가 열리지 않았습니다. %1을(를) 확인하세요.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>비디오 디코더를 초기화할 수 없습니다. 스트리밍 설정을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>연결이 끊겼습니다. 다시 연결하는 중...(%1초)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>다시 연결됨</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>호스트 PC에서 치명적인 비디오 인코딩 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR 모드를 끄거나, 스트리밍 해상도를 바꾸거나, 호스트 PC의 디스플레이 해상도를 변경해 보세요.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>스트리밍을 시작하는 중 호스트 PC에서 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>호스트 PC에 DRM으로 보호되는 콘텐츠가 열려 있지 않은지 확인하세요. 호스트 PC를 다시 시작해 볼 수도 있습니다.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>네트워크 연결 상태가 좋지 않습니다. 비디오 비트레이트 설정을 낮추거나 더 빠른 연결을 사용해 보세요.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>호스트에서 비디오를 받지 못했습니다.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>방화벽 및 포트 포워딩 규칙에서 다음 포트를 확인하세요: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>연결이 종료되었습니다</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 장치</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>공유된 장치 없음</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1개 사용 가능</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>다른 USB 장치가 이미 포워딩되고 있습니다.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>이 USB 장치는 포워딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>이 호스트에서는 USB 포워딩을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>호스트 USB 포워딩 지원 확인 중</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>USB 포워딩 자동 설정을 사용하려면 Duduveri를 업데이트하세요.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Duduveri 설정에서 USB 포워딩을 켜고 호스트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>호스트 USB 포워딩을 사용할 수 없습니다. 호스트의 드라이버와 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>호스트 USB 포워딩을 확인할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB 터널이 연결되었습니다. 호스트에서 장치를 사용할 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>해제 중</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1이(가) 더 이상 호스트에서 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>스트리밍을 계속하려면 호스트의 앱 목록에서 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>새로 고치는 중</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>호스트 파일을 새로 고치는 중...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>이 스트림에서는 꺼짐</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>이 스트림에서는 마이크가 꺼져 있습니다. 설정에서 &quot;마이크 스트리밍 사용&quot;을(를) 켠 다음 스트림을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>마이크를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>설정 파일 %1: %2. 덮어쓰기 전에 사본을 보관할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>설정 파일 %1: %2. 원래 상태의 사본이 %3(으)로 보관되었습니다.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>읽을 수 없는 클라이언트 인증서 또는 키가 들어 있습니다</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>호스트 목록 중간에서 잘렸습니다</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>끝까지 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>uuid가 없는 호스트 &quot;%1&quot;이(가) 들어 있었으나 어떤 호스트와도 일치시킬 수 없어 제외했습니다. 해당 호스트를 다시 페어링하세요</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>uuid가 %1인 호스트가 중복으로 들어 있어 두 번째 항목을 제외했습니다</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>호스트 &quot;%1&quot;의 인증서를 읽을 수 없습니다. 해당 호스트를 다시 페어링하세요</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>구문 분석할 수 없습니다</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>호스트 목록의 손상된 백업에서 호스트 &quot;%1&quot;의 인증서가 사라졌습니다. 목록의 인증서를 유지했습니다</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>호스트 설정</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>입력 설정</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>게임패드 설정</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>주변 기기 설정</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>호환성 및 진단</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen 생태계</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 재개 중...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 시작 중...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 시작 실패: 오류 %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>방화벽 및 포트 포워딩 규칙에서 다음 포트를 확인하세요: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>이 PC의 인터넷 연결이 Corvantis를 차단하고 있습니다. 이 네트워크에 연결되어 있는 동안에는 인터넷을 통한 스트리밍이 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>팁:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>%1을(를) 누르면 세션 연결이 끊깁니다</translation>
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
        <translation>USB 전달에는 Windows가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB 터널 구성이 완전하지 않습니다.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB 터널이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>USB 장치를 포워딩하기 전에 이 호스트와 페어링하세요.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>호스트 인증서가 거부되었습니다: 예기치 않은 인증서</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>호스트 인증서가 거부되었습니다: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>호스트가 잘못된 USB 터널 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>호스트가 USB 포워딩을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>호스트가 USB 포워딩을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>연결이 준비되기 전에 USB 터널이 닫혔습니다.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>로컬 USB 서비스에 연결하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>호스트와의 연결이 끊어졌습니다: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB 터널 연결 시간이 초과되었습니다.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state 실패(종료 코드 %1). usbipd-win 2.2.0 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>usbipd state 출력을 해석할 수 없습니다.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd를 시작할 수 없습니다. usbipd-win 2.2.0 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>공유를 요청했습니다. 장치 목록을 새로 고치는 중…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>공유 중지를 요청했습니다. 장치 목록을 새로 고치는 중…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>권한 상승이 취소되었거나 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB 장치 공유</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>장치 변경됨 — 해제 후 다시 공유하세요</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS에서 사용 중</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유됨</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>공유 안 됨</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>스트리밍 중에 오버레이에서 USB 장치를 열고 이 장치를 선택하면 포워딩이 활성화됩니다.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>공유에 성공하면 오버레이에서 USB 장치를 열고 이 장치를 선택하여 포워딩을 활성화하세요.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>공유된 장치는 포워딩 서비스가 넘겨받으므로 이 컴퓨터에서 사용할 수 없게 됩니다.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>스트리밍 중에 장치를 되돌리려면 스트리밍 오버레이의 USB 장치 메뉴에서 해제하거나 스트리밍을 종료하세요. 공유 상태는 Corvantis가 기억하므로 관리자 확인이 필요 없습니다.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>로컬에서 다시 사용하려면 공유를 중지하세요. 공유하면 이 컴퓨터에서 장치를 사용할 수 없게 되며 관리자 확인을 요청합니다. 이 승인은 몇 분 동안 기억됩니다.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>다시 사용하려면 공유를 중지하세요. 공유에는 장치당 한 번 관리자 확인이 필요합니다.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB 장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 장치</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd 서비스가 실행되고 있지 않습니다. 서비스를 시작한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB 포워딩 드라이버가 실행되고 있지 않습니다. 관리자 권한으로 VBoxUSBMon을 시작하거나 Windows를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>로컬 USB 서비스와 드라이버를 확인할 수 없습니다. usbipd-win 설치 상태를 확인하세요.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>커뮤니티 채팅 그룹 참여</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>PC 직접 추가</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis 업데이트 가능: 버전 %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>업데이트 준비 중...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>연결 IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>이 버전의 Corvantis는 사용 중인 PC에 최적화되어 있지 않습니다. 최상의 스트리밍 성능을 위해 Corvantis의 &apos;%1&apos; 버전을 다운로드하세요.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis에서 정상 작동하는 하드웨어 가속 비디오 디코더를 찾지 못했습니다. 이 구성에서는 스트리밍 성능이 크게 저하될 수 있습니다.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>이 문제 해결에 대한 자세한 내용은 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland에서는 하드웨어 가속이 작동하지 않습니다. XWayland에서 계속하면 스트리밍 성능이 저하될 수 있습니다. QT_QPA_PLATFORM=wayland로 실행하거나 X11로 전환해 보세요.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>자세한 내용은 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis에서 매핑이 없는 게임패드를 감지했습니다:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>게임패드 매핑 방법은 도움말 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>호스트 PC의 IP 주소를 입력하세요:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>호스트 PC가 없으신가요?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1에서 바로 스트리밍할 수 있는 클라우드 호스트를 대여합니다.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
</TS>
