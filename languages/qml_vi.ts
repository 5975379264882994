<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Đang kiểm tra bản cập nhật...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Không thể kiểm tra bản cập nhật.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Có bản cập nhật: Phiên bản %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Cộng đồng mã nguồn mở Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen đã quy tụ một cộng đồng người dùng lớn và duy trì trao đổi sâu với nhiều người trong số đó. Dựa trên nguồn phản hồi thực tế rộng rãi này, cộng đồng đã xây dựng hiểu biết có hệ thống về mạng và truyền phát, cùng một giải pháp hoàn chỉnh cho video, âm thanh, cảm ứng, tay cầm, mạng và sử dụng đa thiết bị, và vẫn đang liên tục cải tiến. Hệ sinh thái bao gồm PC để bàn, máy chơi game cầm tay Android và Windows, TV và đầu thu, máy chiếu, thiết bị VR và nhiều hơn nữa, hướng tới trải nghiệm truyền phát tinh tế, không thỏa hiệp cho chơi game, giải trí, sáng tạo và cộng tác từ xa.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Đang kiểm tra...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Kênh video</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Nhóm trò chuyện</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Báo lỗi</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Thông báo pháp lý</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Thỏa thuận cấp phép</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Thông báo bên thứ ba</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Sản phẩm này sử dụng usbipkit (%1), được cấp phép theo LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Dự án</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri là máy chủ truyền phát cốt lõi của hệ sinh thái Harrowfen và được cài trên thiết bị được điều khiển. Nó kết nối các ứng dụng khách Harrowfen với nhiều loại thiết bị để mang lại khả năng truyền phát mạnh mẽ hơn cho chơi game, sáng tạo, giải trí, điều khiển từ xa và hơn thế nữa.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Truy cập ngay</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Hình ảnh và truyền phát</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Công nghệ ghi hình tự phát triển</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC nâng cao</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Mã hóa AMD nâng cao</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Mã hóa phân lát</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Chế độ độ trễ thấp</translation>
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
        <translation>Nhập liệu và tương tác</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Cảm ứng gốc</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Bút gốc</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Bàn di chuột chính xác</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Chuột ảo</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Tay cầm DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Rung HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Siêu menu</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Âm thanh và cộng tác</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Âm thanh sống động</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Rung theo âm thanh</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Micrô từ xa</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Đồng bộ bảng tạm</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Chia sẻ thư mục</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Ứng dụng khách</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Ứng dụng khách đóng vai trò điều khiển máy chủ truyền phát.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Liên kết liên quan</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Ứng dụng khách Android do cộng đồng nâng cấp, với cách tiếp cận riêng về nhập liệu trên di động, hỗ trợ tay cầm và các tính năng giao diện.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Ứng dụng khách Corvantis đầu tiên dành cho HarmonyOS NEXT, tiên phong đưa Corvantis lên HarmonyOS và tương thích với hệ sinh thái Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Công cụ mạng ảo giúp kết nối ứng dụng khách Corvantis với máy chủ Duduveri qua Internet công cộng khi chúng không cùng mạng LAN.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Không có trình duyệt bên ngoài nào khả dụng.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Mạng cục bộ</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Mạng từ xa</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Mạng IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Mạng khác</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Tự động (mặc định)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Tự động chọn, có dự phòng</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Khởi chạy trực tiếp</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Đã ẩn</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Tiếp tục trò chơi</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Khởi chạy trò chơi</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Thoát trò chơi</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Khởi chạy trực tiếp</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Khởi chạy ứng dụng này ngay khi chọn máy chủ, bỏ qua lưới chọn ứng dụng.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ẩn trò chơi</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Ẩn trò chơi này khỏi lưới ứng dụng. Để xem các trò chơi đã ẩn, hãy nhấp chuột phải vào máy chủ và chọn %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Tiếp tục trò chơi</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Thoát trò chơi</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Không có ứng dụng</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Máy tính này dường như không có ứng dụng nào hoặc một số ứng dụng đã bị ẩn</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Chọn địa chỉ IP để kết nối tới PC này:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Bạn có chắc muốn thoát %1? Mọi tiến trình chưa lưu sẽ bị mất.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Cài đặt hiển thị</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Chọn màn hình:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Màn hình VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Chế độ kết hợp màn hình:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Nhiếp ảnh</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Không có hình nền</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Chọn kiểu hình nền</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Chọn kiểu hình nền ngẫu nhiên hiển thị trên danh sách máy tính. Bạn có thể thay đổi bất cứ lúc nào trong Cài đặt phần mềm.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Quyết định sau</translation>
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
        <translation>Đặt giá trị quá cao so với PC hoặc kết nối mạng của bạn có thể gây giật, khựng hình hoặc lỗi.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Độ phân giải và FPS</translation>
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
        <translation>Gốc</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Gốc (không tính tai thỏ)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience không chính thức hỗ trợ độ phân giải tùy chỉnh, nên nó sẽ không đặt độ phân giải màn hình của máy chủ. Bạn cần tự đặt trong khi chơi.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Độ phân giải không được ứng dụng khách hoặc PC máy chủ hỗ trợ có thể gây lỗi truyền phát.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Nhập độ phân giải tùy chỉnh:</translation>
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
        <translation>Tùy chỉnh (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Nhập tốc độ khung hình tùy chỉnh:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Mạng và độ ổn định</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Các cài đặt này áp dụng cho lần truyền phát tiếp theo. Có thể dùng điều chỉnh bitrate và chống mất gói độc lập với nhau.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Tự động điều chỉnh bitrate (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Cho phép máy chủ Duduveri tương thích giảm bitrate video khi mạng bị nghẽn, tối đa đến giới hạn bên dưới.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Giới hạn bitrate video</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Bitrate video cao nhất mà ABR có thể chọn. FEC dùng thêm băng thông.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Giảm bitrate khi kết nối chậm. Tăng bitrate để cải thiện chất lượng hình ảnh.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Bitrate đề xuất thay đổi theo độ phân giải và tốc độ khung hình. Nhập một giá trị sẽ giữ cố định giá trị đó.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Giá trị bạn chọn được giữ nguyên khi thay đổi độ phân giải hoặc tốc độ khung hình.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Dùng bitrate đề xuất (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Chống mất gói (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Dùng cài đặt FEC của máy chủ. Cần máy chủ tương thích; nếu không sẽ dùng hành vi mặc định của máy chủ.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Yêu cầu máy chủ tương thích chọn mức dư thừa dựa trên phản hồi mạng. Nếu không sẽ dùng hành vi mặc định của máy chủ.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Tỷ lệ phần trăm cố định của bạn được ưu tiên hơn cài đặt FEC của máy chủ. 0% sẽ tắt FEC; giá trị càng cao càng dùng thêm nhiều băng thông so với dữ liệu video. Cần máy chủ tương thích.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Mặc định của máy chủ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Cố định</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Tỷ lệ FEC cố định</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Cải thiện hình ảnh</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Tăng cường video bằng AI (GPU không hỗ trợ)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Tăng cường video bằng AI (Thử nghiệm)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Tăng cường video bằng AI</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Nâng cao chất lượng video bằng khả năng tăng cường AI của GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Tính năng này giúp nâng độ phân giải, giảm nhiễu do nén và tăng độ rõ nét của nội dung truyền phát một cách hiệu quả.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Lưu ý:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Nếu có, hãy đảm bảo các thiết lập phù hợp (ví dụ RTX Video Enhancement) đã được bật trong cấu hình trình điều khiển GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>Kết xuất HDR gặp nhiều vấn đề khác nhau tùy GPU. Chúng tôi đang khắc phục, nhưng hiện khuyên bạn nên dùng chế độ không HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Lưu ý rằng dùng tính năng này trên máy tính xách tay chạy bằng pin có thể làm hao pin đáng kể.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Tỷ lệ độ phân giải truyền phát</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Kết xuất luồng ở độ phân giải thấp hơn mức đã chọn và phóng to trên ứng dụng khách.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Ghi đè khi kết nối từ xa</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Được dùng thay cho các giá trị ở trên khi truyền phát qua Internet.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Độ phân giải từ xa</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Tốc độ khung hình từ xa</translation>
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
        <translation>Danh tính của %1 đã thay đổi kể từ khi ghép nối: máy đã được cài lại, hoặc một máy tính khác đang phản hồi tại địa chỉ đó. Ghép nối lại sẽ tin cậy danh tính mới.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Máy tính %1 chưa được ghép nối. Vui lòng mở Corvantis để ghép nối trước khi lấy danh sách trò chơi.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Đang kết nối tới PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Đang ghép nối... Vui lòng nhập &apos;%1&apos; trên %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Ghép nối thành công</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 đã được ghép nối</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Không thể kết nối tới %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Máy tính %1 chưa được ghép nối. Vui lòng mở Corvantis để ghép nối trước khi truyền phát.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Không thể kết nối tới %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Thoát ứng dụng thất bại, lý do: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Đang kết nối tới PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Đang thoát ứng dụng...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Máy tính %1 chưa được ghép nối. Vui lòng mở Corvantis để ghép nối trước khi truyền phát.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Không thể kết nối tới %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Thoát ứng dụng thất bại, lý do: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Không tìm thấy ứng dụng %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Đang kết nối tới PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Đang tải danh sách ứng dụng...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Bạn có chắc muốn thoát %1? Mọi tiến trình chưa lưu sẽ bị mất.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Thông báo về mã nguồn mở và khả năng tương thích</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Chúng tôi biết làm mã nguồn mở không hề dễ dàng. Mỗi tính năng, mỗi lần kiểm thử, mỗi câu trả lời và mỗi bản cập nhật bảo trì đều tiêu tốn thời gian và công sức của những con người thật. Harrowfen tuân theo GPLv3 để mọi người dùng đều có thể lấy mã nguồn, hiểu phần mềm, tự do sửa đổi và trao lại những quyền tự do này cho người khác.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Tự do và trách nhiệm</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Giữ nguyên các thông báo bản quyền và giấy phép gốc.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Nêu rõ những gì bạn đã thay đổi.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Khi phân phối phiên bản đã sửa đổi hoặc bản nhị phân, hãy cung cấp mã nguồn tương ứng theo yêu cầu của GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Không áp đặt thêm điều khoản hạn chế việc sử dụng, nghiên cứu, sửa đổi hoặc phân phối lại ở phía sau.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Chúng tôi sẽ không ủng hộ vi phạm</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Với phần mềm được xác nhận vi phạm GPL mà bên phân phối từ chối khắc phục, Harrowfen sẽ không thực hiện công việc tương thích riêng, giới thiệu, quảng bá hay đóng gói kèm.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Điều này không nhằm tạo ra xung đột. Nó bảo vệ công sức của những người đóng góp và quyền của mỗi người dùng được lấy, xem xét và sửa đổi mã nguồn.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Nếu chưa thể xác minh việc cấp phép, khả năng cung cấp mã nguồn hoặc tình trạng giấy phép của một dự án, cộng đồng sẽ giữ thái độ thận trọng và hoan nghênh nhà phát triển làm rõ. Chúng tôi sẽ không gán cho dự án là vi phạm khi chưa có bằng chứng.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Quy ước cộng đồng</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Trong các không gian cộng đồng Harrowfen, nghiêm cấm dùng phần mềm này cho hoạt động bất hợp pháp, gian lận trong trò chơi, phát triển hoặc phát tán phần mềm gian lận, hoặc hành vi xâm phạm quyền của người khác, và những hành vi đó sẽ không nhận được hỗ trợ từ cộng đồng.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Tôn trọng giấy phép mã nguồn mở và bản quyền của tác giả gốc.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Không quảng bá trong cộng đồng những phần mềm đã được xác nhận còn vi phạm giấy phép chưa được giải quyết.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Khi chia sẻ phần mềm, hãy kèm theo nguồn dự án và thông tin giấy phép bất cứ khi nào có thể.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Sử dụng, cải thiện và đóng góp cho các lựa chọn thay thế thực sự tự do và mã nguồn mở.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Nếu tình trạng giấy phép của một chương trình chưa rõ ràng, hãy hỏi cộng đồng trước khi quảng bá.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Lời kết</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Tự do phần mềm không tự duy trì. Nó tồn tại nhờ sự kiên trì của mỗi nhà phát triển và lựa chọn tôn trọng, bảo vệ nó của mỗi người dùng. Cảm ơn bạn đã giúp cộng đồng mã nguồn mở luôn tự do, minh bạch và cởi mở, và đã tôn trọng những người xây dựng nên nó.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Những người duy trì Cộng đồng mã nguồn mở Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; không phải là địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Ghép nối thất bại. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Máy chủ này không còn trong danh sách.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Đã ghép nối</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Chưa ghép nối</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Không có thông tin</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Tên: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Trạng thái: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Địa chỉ đang dùng: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Tên ghép nối: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Địa chỉ cục bộ: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Địa chỉ từ xa: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Địa chỉ IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Địa chỉ thủ công: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Địa chỉ MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Trạng thái ghép nối: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID trò chơi đang chạy: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Cổng HTTPS: %1</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Chế độ hiển thị</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Toàn màn hình thường cho hiệu năng tốt nhất, nhưng cửa sổ không viền có thể hoạt động tốt hơn với các tính năng như macOS Spaces, Alt+Tab, công cụ chụp màn hình, lớp phủ trên màn hình, v.v.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Cửa sổ không viền</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Đề xuất)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Kéo giãn hình ảnh</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Bỏ qua tỷ lệ khung hình của cả ứng dụng khách và PC máy chủ, điều cần thiết để hiển thị tín hiệu 3D Half-SBS (Side-By-Side) trên các thiết bị AR/XR chỉ hỗ trợ Full-SBS (thường là 1920x1080 mỗi mắt, tức tổng độ phân giải 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Tắt V-Sync cho phép độ trễ kết xuất dưới một khung hình, nhưng có thể gây xé hình dễ thấy</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Điều tiết khung hình</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Điều tiết khung hình giảm hiện tượng khựng vi mô bằng cách làm trễ các khung hình đến quá sớm</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Bật V-Sync để dùng điều tiết khung hình.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Bật HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Luồng truyền phát sẽ hỗ trợ HDR, nhưng một số trò chơi có thể cần màn hình HDR trên PC máy chủ để bật chế độ HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>PC này không hỗ trợ truyền phát HDR.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Định dạng HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) là định dạng HDR tiêu chuẩn. HLG tương thích tốt hơn với màn hình SDR khi HDR không được bật trên máy chủ.</translation>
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
        <translation>macOS nâng cao</translation>
    </message>
    <message>
        <source>Corvantis Rq for HarmonyOS</source>
        <translation>Corvantis Rq for HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Ứng dụng khách máy tính đa nền tảng của Harrowfen cho Windows, Linux, macOS và Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Ứng dụng khách Android của Harrowfen cho điện thoại, máy tính bảng, TV, màn hình ô tô và thiết bị Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Ứng dụng khách HarmonyOS NEXT gốc của Harrowfen cho điện thoại, máy tính bảng và thiết bị 2 trong 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Ứng dụng khách Quillmere cho iPhone và iPad, tối ưu cho cảm ứng và thân thiện với tay cầm</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Ứng dụng khách macOS gốc của Harrowfen với HDR, âm thanh, bảng tạm và đường nhập liệu được nâng cao</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Điện thoại Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Máy tính bảng Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV Box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Màn hình ô tô Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Điện thoại HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Máy tính bảng HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 trong 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR nâng cao</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Bitrate thông minh</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Cộng tác trên máy tính</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Rung DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Đồng bộ khung hình chính xác</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Rung theo âm thanh</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Siêu menu</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Cảm ứng gốc</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Bút gốc</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Micrô từ xa</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Ngắm bằng gyro</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Giao diện tối ưu cho cảm ứng</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Thân thiện với tay cầm</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Tiện ích khi truyền phát</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Tăng cường hình ảnh</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Âm thanh sống động</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Đồng bộ bảng tạm</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Nhập liệu độ trễ thấp</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Truy cập ngay</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Nền tảng được hỗ trợ</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Tính năng nổi bật</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Liên kết chính thức</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Giới thiệu Cộng đồng mã nguồn mở Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Xây dựng trên nền tảng</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>để kết hợp truyền phát độ trễ thấp, đồng bộ chính xác và hiển thị HDR toàn diện.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>thành một luồng nhập liệu duy nhất cho chơi game, sáng tạo và điều khiển từ xa.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Kết hợp</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>để mở rộng truyền phát từ giải trí sang sáng tạo và cộng tác.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Tệp máy chủ đã sẵn sàng trong Explorer.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Tệp máy chủ chưa được gắn cho phiên này.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Không thể mở tệp máy chủ trong Explorer.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Tính năng ánh xạ tệp không khả dụng</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ID mục VFS ánh xạ tệp không hợp lệ: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Tệp máy chủ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Tệp máy chủ đã sẵn sàng. Đã bỏ qua một số mục quá lớn hoặc nằm quá sâu.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Tệp máy chủ đã sẵn sàng trong Explorer. Đã bỏ qua một số mục quá lớn hoặc nằm quá sâu.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Tệp máy chủ không khả dụng.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Không thể làm mới bản chụp cục bộ của tệp máy chủ.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Không thể tạo bản chụp cục bộ của tệp máy chủ.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Không thể sao chép tệp máy chủ.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Không thể ghi tệp cục bộ: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Trình duyệt tệp máy chủ tích hợp của Corvantis hiện chưa khả dụng.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Không thể gắn tệp máy chủ khi không có phiên máy chủ đang hoạt động.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Không thể gắn tệp máy chủ vì cây tệp từ xa không khả dụng.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Không có trình cung cấp nào để gắn tệp máy chủ.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Ứng dụng khách giao thức ánh xạ tệp không khả dụng</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Không tìm thấy thư mục được chia sẻ</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Không tìm thấy mục từ xa</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Không thể mở thư mục để đọc</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Handle đọc chưa được mở</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Không thể đọc thư mục</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Không thể mở thư mục tệp máy chủ.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Phản hồi khả năng không phải JSON hợp lệ: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Thiếu địa chỉ máy chủ, cổng HTTPS, chứng chỉ hoặc UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Hết thời gian khi lấy thông tin khả năng ánh xạ tệp</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Phản hồi khả năng ánh xạ tệp quá lớn</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Chứng chỉ máy chủ ánh xạ tệp không khớp</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Không cho phép chuyển hướng khi lấy khả năng ánh xạ tệp</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Yêu cầu khả năng thất bại với HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Nâng cấp WebSocket ánh xạ tệp bị từ chối: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Tiêu đề accept của WebSocket ánh xạ tệp không hợp lệ</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Phản hồi nâng cấp WebSocket ánh xạ tệp quá lớn</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Hết thời gian chờ nâng cấp WebSocket ánh xạ tệp</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Tính năng ánh xạ tệp không khả dụng: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>URL phiên ánh xạ tệp không hợp lệ</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Hết thời gian khi mở kết nối TLS ánh xạ tệp</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Không thể ghi yêu cầu nâng cấp WebSocket ánh xạ tệp</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Phiên WebSocket ánh xạ tệp chưa được kết nối</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Không thể ghi thông điệp WebSocket ánh xạ tệp</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Đang có một RPC ánh xạ tệp khác được xử lý</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID phản hồi RPC ánh xạ tệp không khớp với yêu cầu</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Phản hồi RPC ánh xạ tệp không mong đợi: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC ánh xạ tệp trả về lỗi</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Cờ khung WebSocket không được hỗ trợ</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Nhận được khung WebSocket có mặt nạ từ máy chủ</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Mã thao tác WebSocket không mong đợi %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Độ dài khung WebSocket không hợp lệ</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Khung WebSocket quá lớn</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Khung điều khiển WebSocket không hợp lệ</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket đã bị máy chủ đóng</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Thông điệp WebSocket quá lớn</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Khung văn bản WebSocket không mong đợi</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Khung tiếp nối WebSocket không mong đợi</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Văn bản WebSocket không phải UTF-8 hợp lệ</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Hết thời gian chờ khung WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Không thể ghi WebSocket pong</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>Phản hồi WebSocket không phải JSON hợp lệ: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Phản hồi kiểm tra nhanh ánh xạ tệp không mong đợi: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Chưa có thư mục nào trên máy chủ được chia sẻ. Trên PC máy chủ, hãy nhấp chuột phải vào một thư mục và chia sẻ thư mục đó với Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Chia sẻ tệp máy chủ đã được bật nhưng chưa sẵn sàng.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Chia sẻ tệp máy chủ đang chờ mã thông báo phiên. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Chưa chia sẻ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Không thể kiểm tra chia sẻ tệp máy chủ: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Đang khởi động</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Tệp máy chủ đã sẵn sàng. Các thư mục được chia sẻ chỉ đọc trong phiên này.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Không thể mở tệp máy chủ.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Không thể kết nối tệp máy chủ: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Không thể liệt kê thư mục gốc của tệp máy chủ: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Không thể chuẩn bị tệp máy chủ.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Tệp máy chủ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Máy chủ này không cung cấp chia sẻ tệp.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Bàn phím ảo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Dấu cách</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Xóa lùi</translation>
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
        <translation>Cấu hình độ sáng HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Điều khiển siêu dữ liệu hiển thị mà màn hình ảo của Tolvane Duduveri sử dụng.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR đang bật</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Bật HDR để sử dụng</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Dùng mặc định của máy chủ</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Tự động phát hiện màn hình ứng dụng khách</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Đặt độ sáng thủ công</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Không gửi giá trị độ sáng nào. Tolvane Duduveri sẽ dùng các giá trị mặc định đã cấu hình.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Màn hình HDR được phát hiện khi bắt đầu truyền phát. Tính năng tự động phát hiện hiện chỉ có trên Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Dùng giá trị đã hiệu chuẩn khi không phát hiện được màn hình hoặc siêu dữ liệu báo về không chính xác.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Độ sáng tối đa</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nit</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Độ sáng tối thiểu</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Độ sáng toàn khung hình</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Dải độ chói HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Thang PQ theo cảm nhận · kéo các điểm đánh dấu để điều chỉnh. Vị trí thể hiện mức tín hiệu HDR, không phải độ sáng thực tế của màn hình.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Trắng SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Giới hạn PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Toàn khung hình</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Nhập giá trị theo thứ tự: tối thiểu ≤ toàn khung hình ≤ độ sáng tối đa.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>Không hỗ trợ HDR</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Xem tất cả ứng dụng</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Trạng thái PC: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Chọn IP kết nối</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Đánh thức PC</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Kiểm tra mạng</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Đổi tên PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Xóa PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Xem chi tiết</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Chỉ có thể dùng tệp hình ảnh cục bộ làm hình nền</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Tệp hình ảnh đã chọn không khả dụng</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Định dạng hình ảnh không được hỗ trợ</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Không thể giải mã hình ảnh đã chọn</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL hình nền không hợp lệ</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Hình nền lớn hơn 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Máy chủ hình nền trả về phản hồi trống</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Không thể tải hình nền. Vui lòng thử hình ảnh khác.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Không thể giải mã hình nền</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Hình nền không còn khả dụng. Vui lòng làm mới rồi thử lại.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Không thể tạo thư mục xuất hình nền</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Không thể ghi tệp</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Tự động (Đề xuất)</translation>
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
        <translation>Cài đặt âm thanh</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Cấu hình âm thanh</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Âm thanh nổi</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Âm thanh vòm 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Âm thanh vòm 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Âm thanh vòm 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Tắt tiếng loa PC máy chủ khi truyền phát</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Bạn phải khởi động lại trò chơi đang chạy để cài đặt này có hiệu lực</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Tắt tiếng luồng âm thanh khi Corvantis không phải là cửa sổ đang hoạt động</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Tắt tiếng âm thanh của Corvantis khi bạn dùng Alt+Tab để rời khỏi luồng truyền phát hoặc nhấp vào cửa sổ khác.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Bật truyền phát micrô (thử nghiệm)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Chế độ kết hợp màn hình</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Điều khiển hiển thị Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Tối ưu cài đặt trò chơi cho truyền phát</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Thoát ứng dụng trên PC máy chủ sau khi kết thúc truyền phát</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Thao tác này sẽ đóng ứng dụng hoặc trò chơi bạn đang truyền phát khi bạn kết thúc phiên. Mọi tiến trình chưa lưu sẽ bị mất!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Chọn hình nền</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Tệp hình ảnh (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Cài đặt phần mềm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Chế độ hiển thị cửa sổ</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Chọn cách Corvantis mở ra khi ứng dụng khởi động.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Ghi nhớ vị trí và kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Khôi phục vị trí và kích thước cửa sổ trước đó trong lần khởi động Corvantis tiếp theo.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Chọn hình nền hiển thị trên danh sách máy tính và các trang ứng dụng dùng chung.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Nguồn hình nền</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Chọn nhiếp ảnh, Anime, API tùy chỉnh, hình ảnh cục bộ hoặc không có hình nền.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Nhiếp ảnh (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>API tùy chỉnh</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Hình ảnh cục bộ</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Không có hình nền</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Độ mờ đục lớp phủ hình nền</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Điều chỉnh độ mờ đục của lớp phủ tối trên hình nền. 0% giữ hình ảnh rõ nét; 100% làm tối hoàn toàn.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API hình nền</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Nhập API hình ảnh hoặc URL trực tiếp tới hình ảnh. Để trống sẽ khôi phục Nhiếp ảnh.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Hình nền cục bộ</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Chọn hình ảnh JPG, PNG, WebP hoặc BMP. Bạn cũng có thể kéo một hình ảnh vào danh sách máy tính để thay hình nền.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Khôi phục hình nền mặc định</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Xóa API tùy chỉnh và hình ảnh cục bộ, rồi quay về Nhiếp ảnh.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Thông báo và tích hợp</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Hiển thị cảnh báo chất lượng kết nối</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Hiển thị cảnh báo cấu hình</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Tích hợp Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Cập nhật trạng thái Discord của bạn để hiển thị tên trò chơi bạn đang truyền phát.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Giữ màn hình luôn sáng khi truyền phát</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Ngăn trình bảo vệ màn hình khởi động hoặc màn hình chuyển sang chế độ ngủ khi truyền phát.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Tự động kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Kiểm tra phiên bản mới của Corvantis khi ứng dụng khởi động.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Tối ưu chuột cho máy tính từ xa thay vì trò chơi</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Cho phép điều khiển chuột liền mạch mà không chiếm con trỏ chuột của ứng dụng khách. Lý tưởng cho việc điều khiển máy tính từ xa nhưng sẽ không hoạt động trong hầu hết các trò chơi.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Bạn có thể bật/tắt tùy chọn này khi đang truyền phát bằng Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>LƯU Ý: Do lỗi trong GeForce Experience, tùy chọn này có thể không hoạt động đúng nếu PC máy chủ có nhiều màn hình.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Hiển thị con trỏ cục bộ</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Làm cho con trỏ chuột của ứng dụng khách hiển thị trong luồng truyền phát.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Bạn có thể bật/tắt tùy chọn này khi đang truyền phát bằng Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Hoán đổi nút chuột trái và phải</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Hoán đổi phím Alt và Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Đảo ngược hướng cuộn chuột</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Bắt phím tắt hệ thống</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Cho phép bắt các phím tắt toàn hệ thống như Alt+Tab mà bình thường hệ điều hành của ứng dụng khách sẽ xử lý khi truyền phát.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>LƯU Ý: Một số phím tắt như Ctrl+Alt+Del trên Windows không thể bị chặn bởi bất kỳ ứng dụng nào, kể cả Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Chế độ bắt phím</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Chọn thời điểm bắt phím tắt hệ thống.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>khi toàn màn hình</translation>
    </message>
    <message>
        <source>always</source>
        <translation>luôn luôn</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Nhập liệu cảm ứng</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Dùng màn hình cảm ứng làm bàn di chuột ảo</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Khi bật, màn hình cảm ứng hoạt động như bàn di chuột. Khi tắt, màn hình cảm ứng sẽ điều khiển trực tiếp con trỏ chuột.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Dùng nhập liệu bàn di chuột chính xác khi có thể</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Gửi các điểm chạm đa điểm gốc của bàn di chuột tới máy chủ Duduveri tương thích. Thiết bị và máy chủ không được hỗ trợ sẽ chuyển sang nhập liệu con trỏ. Thay đổi áp dụng cho lần truyền phát tiếp theo.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Rung DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Gửi dữ liệu PCM gốc tới kênh 3 và 4 của tay cầm DualSense kết nối qua USB. Điểm cuối được kiểm tra trước khi kết nối. Thay đổi áp dụng cho lần truyền phát tiếp theo.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Nhận tín hiệu rung đã phân tích ở dạng gọn và phát lại qua mô-tơ rung của tay cầm đang kết nối. Thay đổi áp dụng cho lần truyền phát tiếp theo.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense thật (rung HD gốc)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense mô phỏng (rung đã phân tích)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Cài đặt tay cầm</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Hoán đổi nút A/B và X/Y của tay cầm</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Chuyển tay cầm sang bố cục nút kiểu Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Vùng chết của cần analog</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Bỏ qua độ lệch cần analog dưới tỷ lệ này, ví dụ để bù cho cần bị trôi. 0% gửi dữ liệu cần analog nguyên vẹn.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Buộc tay cầm #1 luôn được kết nối</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Buộc một tay cầm luôn được kết nối với máy chủ, ngay cả khi thực tế không có tay cầm nào được kết nối với PC này.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Chỉ bật tùy chọn này khi truyền phát trò chơi không hỗ trợ kết nối tay cầm sau khi đã khởi động.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Bật điều khiển chuột bằng tay cầm khi giữ nút &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Khi tùy chọn này tắt, giữ %1 sẽ mở menu lớp phủ trong khi truyền phát.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Xử lý nhập liệu tay cầm khi Corvantis chạy nền</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Cho phép Corvantis nhận nhập liệu từ tay cầm ngay cả khi không phải là cửa sổ đang được chọn</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Tổ hợp nút thoát trên tay cầm</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Mặc định)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Chọn tổ hợp nút để thoát truyền phát. Hãy dùng tổ hợp khác nếu tổ hợp mặc định không hoạt động trên thiết bị của bạn.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Quy trình xử lý video</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Bộ giải mã video</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Buộc giải mã bằng phần mềm</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Buộc giải mã bằng phần cứng</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Trình kết xuất</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Bật YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Phù hợp để truyền phát màn hình máy tính và các trò chơi nhiều chữ, nhưng không khuyến nghị cho trò chơi có nhịp độ nhanh.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Tự động tìm PC trong mạng cục bộ (Đề xuất)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Tự động phát hiện kết nối bị chặn (Đề xuất)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Hiển thị thống kê hiệu năng khi truyền phát</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Hiển thị thông tin hiệu năng truyền phát theo thời gian thực khi đang truyền phát.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Bạn có thể bật/tắt bất cứ lúc nào khi đang truyền phát bằng %1 hoặc %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Lớp phủ hiệu năng không được hỗ trợ trên Steam Link hoặc Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Vị trí menu lớp phủ</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Khi có tay cầm kết nối, giữ %1 cũng mở menu nếu mục này không đặt là Tắt (yêu cầu tắt Chuột bằng tay cầm).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Cạnh trên</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Cạnh phải</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Cạnh trái</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Nút nổi (mặc định)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Thiếu thiết bị thu âm thanh. Cài đặt lại GeForce Experience sẽ khắc phục lỗi này.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Không có bàn phím? Nhấn %1 để mở bàn phím ảo.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Menu lớp phủ</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Thao tác nhanh</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Vị trí menu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Tệp máy chủ</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Thiết bị USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Kích hoạt thiết bị</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Bật/tắt toàn màn hình</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Chuột bằng tay cầm</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Thoát Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Thống kê hiệu năng</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Chế độ chuột</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Hiện/ẩn con trỏ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Nhả chuột</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Dán bảng tạm</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Khóa vùng con trỏ</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Cạnh trên</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Cạnh phải</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Cạnh trái</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Nút nổi</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Đang quét</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Không tìm thấy thiết bị</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Đang kết nối — chọn để hủy</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Đã kết nối — chọn để trả lại</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Đang trả lại</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Chọn để kích hoạt</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Không thể lưu danh tính ứng dụng khách vào %1; không ghép nối</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Không thể lưu danh sách máy chủ vào %1: không ghi được tệp; không ghép nối</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Đã ghép nối với %1, nhưng không thể lưu danh sách máy chủ vào %2; ứng dụng khách sẽ không ghi nhớ lần ghép nối này</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Không thể kết nối tới PC đã chỉ định.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Kết nối Internet của PC này đang chặn Corvantis. Truyền phát qua Internet có thể không hoạt động khi đang kết nối với mạng này.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Nhấp vào nút Trợ giúp để xem các giải pháp khả thi.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Không thể mở danh sách ứng dụng của %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Không có địa chỉ IP kết nối nào cho %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Chọn địa chỉ IP để kết nối tới %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Phiên bản GeForce Experience trên %1 không được bản dựng Corvantis này hỗ trợ. Bạn phải cập nhật Corvantis để truyền phát từ %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Đang tìm kiếm</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Không có máy tính</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Tự động phát hiện PC đã bị tắt. Hãy thêm PC của bạn theo cách thủ công.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Đang tìm máy chủ tương thích trong mạng cục bộ...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Không thể tự động phát hiện PC ở đây. Hãy thêm PC bằng địa chỉ với nút Thêm PC (+) ở góc trên bên phải.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Vui lòng nhập %1 trên PC máy chủ. Hộp thoại này sẽ đóng khi ghép nối hoàn tất.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Nếu PC máy chủ đang chạy Duduveri, hãy mở giao diện web của Duduveri để nhập mã PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Bạn có chắc muốn xóa &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Không thể kiểm tra mạng vì PC này không truy cập được máy chủ kiểm tra kết nối nào của Corvantis. Hãy kiểm tra kết nối Internet hoặc thử lại sau.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Mạng này dường như không chặn Corvantis. Nếu vẫn gặp sự cố khi kết nối, hãy kiểm tra cài đặt tường lửa của PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Nếu bạn đang muốn truyền phát qua Internet, hãy cài Corvantis Internet Hosting Tool trên PC chơi game và chạy Internet Streaming Tester đi kèm để kiểm tra kết nối Internet của PC chơi game.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Kết nối mạng hiện tại của PC dường như đang chặn Corvantis. Truyền phát qua Internet có thể không hoạt động khi đang kết nối với mạng này.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Các cổng mạng sau đã bị chặn:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis đang kiểm tra kết nối mạng của bạn để xác định xem có cổng bắt buộc nào bị chặn không.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Việc này có thể mất vài giây…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Nhập tên mới cho PC này:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Không thể chuyển IP kết nối cho %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Đã khôi phục Nhiếp ảnh.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Không thể tải hình nền cục bộ. Đã khôi phục Nhiếp ảnh.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Mỗi lần chỉ thả một hình ảnh cục bộ.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Thả để đặt làm hình nền</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Lưu hình nền</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Làm mới hình nền</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Vui lòng chờ ít nhất 10 giây giữa các lần làm mới.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Chọn nơi lưu</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Tệp hình ảnh (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Hình ảnh Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Đã lưu hình ảnh vào: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Lưu thất bại: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Kết quả lưu</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Không thể thêm %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>không thể nhận diện phản hồi của nó là một máy chủ</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>máy chủ không gửi ID duy nhất nên không thể phân biệt với các máy chủ khác</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Mã PIN từ PC không khớp. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Bạn không thể ghép nối khi phiên trước vẫn đang chạy trên PC máy chủ. Hãy thoát mọi trò chơi đang chạy hoặc khởi động lại PC máy chủ, rồi thử ghép nối lại.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Ghép nối thất bại. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Đang có một lần ghép nối khác được thực hiện.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience trả về lỗi: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Trò chơi đang chạy không được khởi động từ PC này. Bạn phải thoát trò chơi trên PC máy chủ theo cách thủ công hoặc dùng thiết bị đã khởi động trò chơi ban đầu.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Không có trình duyệt bên ngoài nào khả dụng.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Đang kiểm tra môi trường…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Mô-đun nhân USB/IP chưa được nạp. Corvantis sẽ tự động nạp khi bạn chia sẻ thiết bị.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Trình điều khiển USB không chạy. Hãy khởi động VBoxUSBMon với quyền quản trị viên hoặc khởi động lại Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Không thể xác minh dịch vụ chia sẻ USB đi kèm. Hãy cài đặt lại Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Không thể xác minh môi trường chia sẻ USB. Hãy kiểm tra bản cài đặt usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Không thể xác minh dịch vụ và trình điều khiển USB. Hãy kiểm tra bản cài đặt usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Sẵn sàng</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Dịch vụ đang chạy</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Đã cài đặt (v%1). Tiến trình nền usbipd không chạy; Corvantis sẽ khởi động nó khi bạn chia sẻ thiết bị.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Đã cài đặt (v%1). Dịch vụ usbipd không chạy.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Thiếu dịch vụ chia sẻ USB đi kèm. Hãy cài đặt lại Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Chưa cài đặt. Cần công cụ usbip để chia sẻ thiết bị USB. Hãy cài gói USB/IP của bản phân phối (usbip-utils hoặc linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Chưa cài đặt. Cần usbipd-win để chia sẻ thiết bị USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Chuyển tiếp thiết bị USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Chia sẻ tay cầm và các thiết bị ngoại vi khác trên máy này với máy chủ truyền phát. Việc chuyển tiếp được xác nhận cho từng thiết bị trong khi truyền phát và có thể dừng bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Bật chuyển tiếp thiết bị USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Khi tắt, quá trình truyền phát sẽ không tìm hoặc khởi động bất kỳ dịch vụ chuyển tiếp USB nào.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Dịch vụ chia sẻ USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Cài đặt / Sửa chữa</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Thiết bị được chia sẻ</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Chọn những thiết bị có thể được chuyển tiếp tới máy chủ truyền phát. Khi được chia sẻ, thiết bị sẽ không dùng được trên máy tính này.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Quản lý thiết bị…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Tình trạng thiết bị</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Các thiết bị do chính macOS quản lý — bàn phím, chuột, bộ nhớ và camera — được hiển thị là &quot;macOS đang sử dụng&quot; và không thể chia sẻ nếu không có quyền quản trị viên.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Khi một thiết bị được chia sẻ, trình điều khiển USB/IP sẽ tiếp quản nó và thiết bị ngừng hoạt động trên máy tính này cho đến khi bạn trả lại. Lần chia sẻ đầu tiên sẽ yêu cầu quản trị viên xác nhận; quyền này được ghi nhớ trong vài phút.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Nhập bằng giọng nói</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Âm thanh micrô không được truyền qua chuyển tiếp USB. Hãy dùng tính năng micrô trong khi truyền phát cho giọng nói.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Chuyển tiếp USB cần Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Không thể lấy hình nền. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Tải hình nền quá thời gian chờ</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Chuỗi chuyển hướng Pipw không hợp lệ</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Hình ảnh Pipw không hợp lệ hoặc quá lớn</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Hình ảnh Pipw vượt quá giới hạn 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Chuyển hướng Pipw không hợp lệ</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API Pipw không trả về chuyển hướng hình ảnh</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Hình ảnh Pipw không khả dụng</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Hình nền này không khả dụng. Vui lòng thử hình ảnh khác.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Không hỗ trợ cập nhật trong ứng dụng cho bản cài đặt này.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Đang có một bản cập nhật được thực hiện.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>URL cập nhật không hợp lệ.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Không tìm thấy gói cập nhật cho bản phát hành này.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Gói cập nhật có thông tin toàn vẹn không hợp lệ.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Không thể ghi vào thư mục Corvantis hiện tại. Hãy di chuyển Corvantis tới vị trí có thể ghi, chạy với đủ quyền, hoặc tải xuống và cài đặt bản cập nhật theo cách thủ công.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Không thể tạo thư mục tạm cho bản cập nhật.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Không thể tạo gói cập nhật trên ổ đĩa.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Đang tải bản cập nhật...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Không đủ dung lượng trống trên ổ đĩa cho bản cập nhật. Cần khoảng %1 MB trống.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Không thể xác định dung lượng trống trên ổ đĩa cho bản cập nhật.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Lỗi khi ghi gói cập nhật vào ổ đĩa.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Đang tải bản cập nhật... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Đang tải bản cập nhật... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Không thể tải bản cập nhật: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Đang xác minh bản cập nhật...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Không thể chuẩn bị trình cài đặt bản cập nhật.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Không thể khởi chạy trình cập nhật.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Đang cài đặt bản cập nhật và khởi động lại Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Không thể xác minh gói cập nhật đã tải xuống.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Gói cập nhật đã tải xuống không vượt qua kiểm tra toàn vẹn.</translation>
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
        <translation>Đang thoát %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Theo máy chủ</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Dùng cài đặt của máy chủ Duduveri mà không ghi đè.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Chế độ không thao tác</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Gửi chế độ không thao tác và giữ nguyên bố cục màn hình hiện tại.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Chế độ kích hoạt</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Kích hoạt màn hình đã chọn để truyền phát.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Chế độ truyền phát màn hình chính</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Kích hoạt màn hình đã chọn và đặt làm màn hình chính.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Chế độ truyền phát màn hình phụ</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Giữ màn hình chính hiện tại và dùng màn hình đã chọn làm màn hình phụ.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Chế độ truyền phát màn hình độc quyền</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Chỉ dùng màn hình đã chọn và tắt các màn hình khác.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Chọn IP kết nối</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Loại: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Cảnh báo: Địa chỉ này chưa được xác minh bằng thăm dò.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Tự động&quot; dùng cách chọn địa chỉ mặc định với cơ chế tự động chuyển dự phòng. Chọn một IP cụ thể sẽ cố định kết nối vào địa chỉ đó.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Máy chủ đã ngừng phản hồi (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Hãy kiểm tra máy chủ đã bật và được kết nối mạng, rồi bắt đầu truyền phát lại.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Kết nối tới PC chậm
Hãy giảm bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Kết nối tới PC kém</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Phiên bản GeForce Experience trên %1 không được bản dựng Corvantis này hỗ trợ. Bạn phải cập nhật Corvantis để truyền phát từ %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Lựa chọn bật chế độ chuột cho máy tính từ xa của bạn có thể gây sự cố trong trò chơi.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Lựa chọn buộc giải mã bằng phần mềm có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã bằng phần mềm do bạn chọn buộc dùng AV1 khi GPU không hỗ trợ. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Phần mềm máy chủ hoặc GPU của bạn không hỗ trợ mã hóa AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã bằng phần mềm do bạn chọn buộc dùng HEVC khi GPU không hỗ trợ. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>PC máy chủ của bạn không hỗ trợ mã hóa HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã bằng phần mềm do bạn chọn buộc dùng H.264 khi GPU không hỗ trợ. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>PC máy chủ và PC khách của bạn không cùng hỗ trợ một codec video. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU của máy khách không hỗ trợ giải mã H.264. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Codec H.264 không hỗ trợ HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>PC máy chủ của bạn không hỗ trợ truyền phát HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã bằng phần mềm do bạn chọn buộc dùng HDR khi GPU không hỗ trợ. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU của PC này không hỗ trợ giải mã AV1 Main10 để truyền phát HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU của PC này không hỗ trợ giải mã HEVC Main10 để truyền phát HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU của PC này không hỗ trợ giải mã HEVC hoặc AV1 10-bit để truyền phát HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>PC máy chủ và PC khách của bạn không cùng hỗ trợ một codec video HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>PC máy chủ của bạn không hỗ trợ truyền phát YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>PC máy chủ của bạn không hỗ trợ truyền phát YUV 4:4:4 với codec video đã chọn.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Đang dùng giải mã bằng phần mềm do bạn chọn buộc dùng YUV 4:4:4 khi GPU không hỗ trợ. Điều này có thể làm giảm hiệu năng truyền phát.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU của PC này không hỗ trợ giải mã YUV 4:4:4 với codec video đã chọn.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Cần GeForce Experience 3.0 trở lên để truyền phát 4K.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Thiết bị âm thanh hiện tại không hỗ trợ cài đặt âm thanh vòm bạn đã chọn.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Không thể mở thiết bị âm thanh. Sẽ không có âm thanh trong phiên này.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Một tay cầm đã kết nối chưa có ánh xạ nên sẽ không dùng được. Hãy xem trợ giúp của Corvantis để khắc phục.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU của PC máy chủ không hỗ trợ truyền phát video có độ phân giải trên 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Codec H.264 không hỗ trợ độ phân giải video trên 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Codec bạn chọn và cài đặt buộc giải mã bằng phần cứng không tương thích. GPU của PC này không hỗ trợ giải mã codec bạn đã chọn.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Không thể đáp ứng lựa chọn buộc giải mã bằng phần cứng vì GPU của PC này không hỗ trợ giải mã bằng phần cứng.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Đã chọn rung DualSense thật, nhưng chưa tìm thấy điểm cuối âm thanh bốn kênh của DualSense qua USB đang hoạt động. Corvantis sẽ tiếp tục kiểm tra trong suốt phiên truyền phát này.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Máy chủ trả về lỗi: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Đang kiểm tra chia sẻ tệp máy chủ...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Chia sẻ tệp máy chủ không khả dụng.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Đang chuẩn bị tệp máy chủ...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Chia sẻ tệp máy chủ không khả dụng. Đang thử lại...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Đang thử lại...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Đang chuẩn bị</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Không thể mở tệp máy chủ.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Tệp máy chủ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Tệp máy chủ đã sẵn sàng nhưng không mở được thư mục. Hãy kiểm tra %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Không thể khởi tạo bộ giải mã video. Vui lòng kiểm tra cài đặt truyền phát và thử lại.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Kết nối bị gián đoạn. Đang kết nối lại... (%1 giây)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Đã kết nối lại</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>PC máy chủ đã báo lỗi mã hóa video nghiêm trọng.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Hãy thử tắt chế độ HDR, thay đổi độ phân giải truyền phát hoặc thay đổi độ phân giải màn hình của PC máy chủ.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Đã xảy ra sự cố trên PC máy chủ khi bắt đầu truyền phát.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Hãy đảm bảo không có nội dung được bảo vệ bằng DRM nào đang mở trên PC máy chủ. Bạn cũng có thể thử khởi động lại PC máy chủ.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Kết nối mạng của bạn không ổn định. Hãy giảm cài đặt bitrate video hoặc thử kết nối nhanh hơn.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Không nhận được video từ máy chủ.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Hãy kiểm tra tường lửa và quy tắc chuyển tiếp cổng cho (các) cổng: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Kết nối đã bị ngắt</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Mã lỗi: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Đang quét</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Thiết bị USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Không có thiết bị được chia sẻ</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 thiết bị khả dụng</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Một thiết bị USB khác đang được chuyển tiếp.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Không thể chuyển tiếp thiết bị USB này.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Chuyển tiếp USB không khả dụng với máy chủ này.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Đang kiểm tra khả năng hỗ trợ chuyển tiếp USB của máy chủ</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Hãy cập nhật Duduveri để dùng tính năng tự động thiết lập chuyển tiếp USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Hãy bật chuyển tiếp USB trong cài đặt Duduveri rồi khởi động lại máy chủ.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Chuyển tiếp USB trên máy chủ không khả dụng. Hãy kiểm tra trình điều khiển và cài đặt của máy chủ.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Không thể kiểm tra chuyển tiếp USB của máy chủ. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Đường hầm USB đã kết nối. Hãy kiểm tra xem thiết bị có khả dụng trên máy chủ không.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Đang trả lại</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 không còn chạy trên máy chủ.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Hãy khởi động lại từ danh sách ứng dụng của máy chủ để tiếp tục phát trực tuyến.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Đang làm mới</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Đang làm mới tệp máy chủ...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Tắt cho phiên truyền này</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Micrô đang tắt cho phiên truyền này. Hãy bật &quot;Bật truyền phát micrô&quot; trong phần cài đặt, rồi bắt đầu lại phiên truyền.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Không thể khởi động micrô.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Tệp cài đặt %1 %2, và không thể giữ lại bản sao trước khi ghi đè.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Tệp cài đặt %1 %2. Bản sao nguyên trạng được giữ lại tại %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>chứa chứng chỉ hoặc khóa của ứng dụng khách không đọc được</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>bị cắt ngang giữa danh sách máy chủ</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>không đọc được trọn vẹn</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>chứa máy chủ &quot;%1&quot; không có uuid, nên không thể khớp với máy chủ nào; máy chủ này đã bị bỏ qua, hãy ghép nối lại máy chủ đó</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>chứa một máy chủ thứ hai có uuid %1; máy chủ này đã bị bỏ qua</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>chứa chứng chỉ không đọc được của máy chủ &quot;%1&quot;; hãy ghép nối lại máy chủ đó</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>không phân tích được</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>chứa bản sao lưu danh sách máy chủ bị hỏng, đã mất chứng chỉ của máy chủ &quot;%1&quot;; chứng chỉ được giữ lại từ danh sách</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Truyền phát</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Cài đặt hiển thị</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Cài đặt âm thanh</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Cài đặt nhập liệu</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Cài đặt tay cầm</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Cài đặt thiết bị ngoại vi</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Tương thích và chẩn đoán</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Hệ sinh thái Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Đang tiếp tục %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Đang khởi động %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Khởi động %1 thất bại: Lỗi %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Hãy kiểm tra tường lửa và quy tắc chuyển tiếp cổng cho (các) cổng: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Kết nối Internet của PC này đang chặn Corvantis. Truyền phát qua Internet có thể không hoạt động khi đang kết nối với mạng này.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Mẹo:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Nhấn %1 để ngắt kết nối phiên</translation>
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
        <translation>Chuyển tiếp USB cần Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Cấu hình đường hầm USB chưa đầy đủ.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Đường hầm USB đang chạy.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Hãy ghép nối với máy chủ này trước khi chuyển tiếp thiết bị USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Chứng chỉ máy chủ đã bị từ chối: chứng chỉ không như mong đợi</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Chứng chỉ máy chủ đã bị từ chối: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Máy chủ đã gửi phản hồi đường hầm USB không hợp lệ.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Máy chủ không thể bắt đầu chuyển tiếp USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Máy chủ không thể bắt đầu chuyển tiếp USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Đường hầm USB đã đóng trước khi kết nối sẵn sàng.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Kết nối tới dịch vụ USB cục bộ thất bại: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Đã mất kết nối với máy chủ: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Kết nối đường hầm USB đã hết thời gian chờ.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win chưa được cài đặt.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state thất bại (mã thoát %1). Cần usbipd-win 2.2.0 trở lên.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Không thể phân tích kết quả của usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Không thể khởi động usbipd. Cần usbipd-win 2.2.0 trở lên.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Đã yêu cầu chia sẻ. Đang làm mới danh sách thiết bị…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Đã yêu cầu dừng chia sẻ. Đang làm mới danh sách thiết bị…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Việc nâng quyền đã bị hủy hoặc thất bại.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Chia sẻ thiết bị USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Thiết bị đã thay đổi — hãy trả lại rồi chia sẻ lại</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS đang sử dụng</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Không được hỗ trợ</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Đang sử dụng</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Đã chia sẻ</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Chưa chia sẻ</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Khi đang truyền phát, hãy mở Thiết bị USB trong lớp phủ và chọn thiết bị này để kích hoạt chuyển tiếp.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Nếu chia sẻ thành công, hãy mở Thiết bị USB trong lớp phủ và chọn thiết bị này để kích hoạt chuyển tiếp.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Thiết bị được chia sẻ sẽ bị dịch vụ chuyển tiếp tiếp quản và không còn dùng được trên máy tính này.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Để lấy lại thiết bị trong khi truyền phát, hãy trả lại nó từ menu Thiết bị USB trong lớp phủ truyền phát hoặc kết thúc truyền phát. Corvantis ghi nhớ việc chia sẻ và không cần quản trị viên xác nhận.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Dừng chia sẻ để dùng lại thiết bị trên máy này. Việc chia sẻ sẽ tiếp quản thiết bị và yêu cầu quản trị viên xác nhận; quyền này được ghi nhớ trong vài phút.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Dừng chia sẻ để dùng lại thiết bị. Việc chia sẻ cần quản trị viên xác nhận, một lần cho mỗi thiết bị.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Không tìm thấy thiết bị USB nào.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Thiết bị USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Dịch vụ usbipd không chạy. Hãy khởi động dịch vụ rồi thử lại.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Trình điều khiển chuyển tiếp USB không chạy. Hãy khởi động VBoxUSBMon với quyền quản trị viên hoặc khởi động lại Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Không thể xác minh dịch vụ và trình điều khiển USB cục bộ. Hãy kiểm tra bản cài đặt usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Tham gia nhóm trò chuyện cộng đồng</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Thêm PC thủ công</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Có bản cập nhật cho Corvantis: Phiên bản %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Đang chuẩn bị bản cập nhật...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP kết nối</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Cài đặt hiển thị</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Phiên bản Corvantis này không được tối ưu cho PC của bạn. Vui lòng tải phiên bản &apos;%1&apos; của Corvantis để có hiệu năng truyền phát tốt nhất.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis không phát hiện được bộ giải mã video tăng tốc phần cứng nào hoạt động. Hiệu năng truyền phát có thể giảm nghiêm trọng với cấu hình này.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Nhấp vào nút Trợ giúp để biết thêm thông tin về cách khắc phục sự cố này.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Tăng tốc phần cứng không hoạt động trên XWayland. Tiếp tục dùng XWayland có thể làm giảm hiệu năng truyền phát. Hãy thử chạy với QT_QPA_PLATFORM=wayland hoặc chuyển sang X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Nhấp vào nút Trợ giúp để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis phát hiện các tay cầm chưa có ánh xạ:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Nhấp vào nút Trợ giúp để biết cách ánh xạ tay cầm.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Bạn có chắc muốn thoát?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Nhập địa chỉ IP của PC máy chủ:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Chưa có PC máy chủ riêng?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 cho thuê máy chủ đám mây sẵn sàng để truyền phát.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Tìm hiểu thêm</translation>
    </message>
</context>
</TS>
