<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>กำลังตรวจหาอัปเดต...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>ไม่สามารถตรวจหาอัปเดตได้</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>มีอัปเดตใหม่: เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>คุณกำลังใช้เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>ชุมชนโอเพนซอร์ส Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen ได้รวบรวมชุมชนผู้ใช้ขนาดใหญ่และรักษาการสนทนาเชิงลึกกับผู้ใช้จำนวนมาก ด้วยคำติชมจากการใช้งานจริงที่กว้างขวางนี้ ชุมชนได้สร้างความเข้าใจอย่างเป็นระบบเกี่ยวกับเครือข่ายและการสตรีม และโซลูชันที่ครบถ้วนทั้งด้านวิดีโอ เสียง ระบบสัมผัส คอนโทรลเลอร์ เครือข่าย และการใช้งานหลายอุปกรณ์ ซึ่งยังคงได้รับการปรับปรุงอย่างต่อเนื่อง ระบบนิเวศครอบคลุมพีซีเดสก์ท็อป เครื่องพกพา Android และ Windows ทีวีและกล่องรับสัญญาณ โปรเจกเตอร์ อุปกรณ์ VR และอื่น ๆ โดยมุ่งสู่ประสบการณ์การสตรีมที่สวยงามและไม่ประนีประนอมยิ่งขึ้นสำหรับการเล่นเกม สื่อ การสร้างสรรค์ และการทำงานร่วมกันจากระยะไกล</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>กำลังตรวจสอบ...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>ตรวจสอบเลย</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>ช่องวิดีโอ</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>กลุ่มแชต</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>แจ้งปัญหา</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>ประกาศทางกฎหมาย</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>ข้อตกลงสัญญาอนุญาต</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>ประกาศของบุคคลที่สาม</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>ผลิตภัณฑ์นี้ใช้ usbipkit (%1) ภายใต้สัญญาอนุญาต LGPLv3</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>โปรเจกต์</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri คือเซิร์ฟเวอร์สตรีมหลักของระบบนิเวศ Harrowfen และติดตั้งบนอุปกรณ์ที่ถูกควบคุม โดยเชื่อมต่อไคลเอนต์ Harrowfen เข้ากับอุปกรณ์หลากหลายประเภท เพื่อมอบความสามารถในการสตรีมที่แข็งแกร่งยิ่งขึ้นสำหรับการเล่นเกม การสร้างสรรค์ สื่อ การควบคุมระยะไกล และอื่น ๆ</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>เยี่ยมชมเลย</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>ภาพและการสตรีม</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>เทคโนโลยีการจับภาพที่พัฒนาเอง</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC ที่ปรับปรุงแล้ว</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>การเข้ารหัส AMD ที่ปรับปรุงแล้ว</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>การเข้ารหัสแบบแบ่งส่วน</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>โหมดหน่วงเวลาต่ำ</translation>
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
        <translation>อินพุตและการโต้ตอบ</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>ระบบสัมผัสแบบเนทีฟ</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>ปากกาแบบเนทีฟ</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>ทัชแพดความแม่นยำสูง</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>เมาส์เสมือน</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>คอนโทรลเลอร์ DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>การสั่นแบบ HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>ซูเปอร์เมนู</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>เสียงและการทำงานร่วมกัน</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>เสียงสมจริง</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>การสั่นจากเสียง</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>ไมโครโฟนระยะไกล</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>ซิงค์คลิปบอร์ด</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>การแชร์โฟลเดอร์</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>ไคลเอนต์</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>แอปพลิเคชันไคลเอนต์ทำหน้าที่เป็นตัวควบคุมสำหรับเซิร์ฟเวอร์สตรีม</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>ลิงก์พันธมิตร</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>ไคลเอนต์ Android ที่ชุมชนพัฒนาต่อยอด พร้อมแนวทางใหม่ด้านอินพุตบนมือถือ การรองรับคอนโทรลเลอร์ และฟีเจอร์อินเทอร์เฟซ</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>ไคลเอนต์ Corvantis ตัวแรกที่สร้างสำหรับ HarmonyOS NEXT เป็นผู้บุกเบิก Corvantis บน HarmonyOS และเข้ากันได้กับระบบนิเวศ Harrowfen</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>เครื่องมือเครือข่ายเสมือนที่เชื่อมต่อไคลเอนต์ Corvantis กับเซิร์ฟเวอร์ Duduveri ผ่านอินเทอร์เน็ตสาธารณะเมื่อไม่ได้อยู่ใน LAN เดียวกัน</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>ไม่มีเบราว์เซอร์ภายนอกให้ใช้</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>เครือข่ายภายใน</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>เครือข่าย IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>เครือข่ายอื่น</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>อัตโนมัติ (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>เลือกอัตโนมัติพร้อมการสลับสำรอง</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>เปิดโดยตรง</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>กำลังทำงาน</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>ซ่อนอยู่</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>เล่นเกมต่อ</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>เปิดเกม</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ออกจากเกม</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>เปิดโดยตรง</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>เปิดแอปนี้ทันทีเมื่อเลือกโฮสต์ โดยข้ามตารางเลือกแอป</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>ซ่อนเกม</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>ซ่อนเกมนี้จากตารางแอป หากต้องการเข้าถึงเกมที่ซ่อนไว้ ให้คลิกขวาที่โฮสต์แล้วเลือก %1</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>เล่นเกมต่อ</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ออกจากเกม</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>ไม่มีแอป</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>ดูเหมือนว่าคอมพิวเตอร์เครื่องนี้ไม่มีแอปพลิเคชัน หรือแอปพลิเคชันบางส่วนถูกซ่อนไว้</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>เลือกที่อยู่ IP เพื่อเชื่อมต่อกับพีซีเครื่องนี้:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>ต้องการออกจาก %1 ใช่หรือไม่ ความคืบหน้าที่ยังไม่ได้บันทึกจะสูญหาย</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>การตั้งค่าการแสดงผล</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>เลือกจอแสดงผล:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>จอแสดงผล VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>โหมดการรวมหน้าจอ:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>ภาพถ่าย</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>ไม่มีพื้นหลัง</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>เลือกรูปแบบพื้นหลัง</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>เลือกรูปแบบของพื้นหลังแบบสุ่มที่แสดงในรายการคอมพิวเตอร์ คุณเปลี่ยนได้ทุกเมื่อในการตั้งค่าซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>ตัดสินใจภายหลัง</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>การตั้งค่าที่สูงเกินไปสำหรับพีซีหรือการเชื่อมต่อเครือข่ายของคุณอาจทำให้เกิดอาการหน่วง กระตุก หรือข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>ความละเอียดและ FPS</translation>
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
        <translation>ดั้งเดิม</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>ดั้งเดิม (ไม่รวมรอยบาก)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience ไม่รองรับความละเอียดแบบกำหนดเองอย่างเป็นทางการ จึงจะไม่ตั้งค่าความละเอียดจอของโฮสต์ให้ คุณต้องตั้งค่าเองขณะอยู่ในเกม</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>ความละเอียดที่ไคลเอนต์หรือพีซีโฮสต์ไม่รองรับอาจทำให้เกิดข้อผิดพลาดในการสตรีม</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>ป้อนความละเอียดที่กำหนดเอง:</translation>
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
        <translation>กำหนดเอง (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>ป้อนอัตราเฟรมที่กำหนดเอง:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>เครือข่ายและความเสถียร</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>การตั้งค่าเหล่านี้มีผลกับการสตรีมครั้งถัดไป การปรับบิตเรตและการป้องกันแพ็กเก็ตสูญหายใช้แยกกันได้</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>ปรับบิตเรตอัตโนมัติ (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>อนุญาตให้โฮสต์ Duduveri ที่รองรับลดบิตเรตวิดีโอเมื่อเครือข่ายหนาแน่น ได้ถึงขีดจำกัดด้านล่าง</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>ขีดจำกัดบิตเรตวิดีโอ</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>บิตเรตวิดีโอ</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>บิตเรตวิดีโอสูงสุดที่ ABR อาจเลือก FEC จะใช้แบนด์วิดท์เพิ่มเติม</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>ลดบิตเรตเมื่อการเชื่อมต่อช้า เพิ่มบิตเรตเพื่อให้ภาพมีคุณภาพดีขึ้น</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>บิตเรตที่แนะนำจะเปลี่ยนตามความละเอียดและอัตราเฟรม การป้อนค่าจะทำให้ค่าคงที่</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>ค่าที่คุณเลือกจะคงอยู่เมื่อความละเอียดหรืออัตราเฟรมเปลี่ยน</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>ใช้บิตเรตที่แนะนำ (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>การป้องกันแพ็กเก็ตสูญหาย (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>ใช้การตั้งค่า FEC ของโฮสต์ ต้องใช้โฮสต์ที่รองรับ มิฉะนั้นจะใช้ลักษณะการทำงานเริ่มต้นของโฮสต์</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>ขอให้โฮสต์ที่รองรับเลือกระดับข้อมูลซ้ำซ้อนตามข้อมูลป้อนกลับจากเครือข่าย มิฉะนั้นจะใช้ลักษณะการทำงานเริ่มต้นของโฮสต์</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>เปอร์เซ็นต์คงที่ของคุณมีลำดับความสำคัญเหนือการตั้งค่า FEC ของโฮสต์ 0% คือปิด FEC ค่าที่สูงขึ้นจะใช้แบนด์วิดท์มากขึ้นเมื่อเทียบกับข้อมูลวิดีโอ ต้องใช้โฮสต์ที่รองรับ</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>ค่าเริ่มต้นของโฮสต์</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>เปอร์เซ็นต์ FEC คงที่</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>การปรับปรุงภาพ</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>การปรับปรุงวิดีโอด้วย AI (GPU ไม่รองรับ)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>การปรับปรุงวิดีโอด้วย AI (ทดลอง)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>การปรับปรุงวิดีโอด้วย AI</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>ปรับปรุงคุณภาพวิดีโอโดยใช้ความสามารถด้าน AI ของ GPU</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>ฟีเจอร์นี้ช่วยขยายภาพ ลดสิ่งแปลกปลอมจากการบีบอัด และเพิ่มความคมชัดของเนื้อหาที่สตรีมได้อย่างมีประสิทธิภาพ</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>หมายเหตุ:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>หากมี โปรดตรวจสอบว่าได้เปิดการตั้งค่าที่เหมาะสม (เช่น RTX Video enhancement) ในการกำหนดค่าไดรเวอร์ GPU แล้ว</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>การเรนเดอร์ HDR มีปัญหาหลายอย่างขึ้นอยู่กับ GPU ที่ใช้ เรากำลังแก้ไขอยู่ แต่ขณะนี้แนะนำให้ใช้แบบไม่ใช่ HDR</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>โปรดทราบว่าการใช้ฟีเจอร์นี้บนแล็ปท็อปที่ใช้พลังงานแบตเตอรี่อาจทำให้แบตเตอรี่หมดเร็วมาก</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>สเกลความละเอียดของสตรีม</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>เรนเดอร์สตรีมที่ความละเอียดต่ำกว่าที่เลือก แล้วขยายภาพบนไคลเอนต์</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>ค่าแทนที่สำหรับระยะไกล</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>ใช้แทนค่าด้านบนเมื่อสตรีมผ่านอินเทอร์เน็ต</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>ความละเอียดสำหรับระยะไกล</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>อัตราเฟรมสำหรับระยะไกล</translation>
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
        <translation>ข้อมูลประจำตัวของ %1 เปลี่ยนไปตั้งแต่จับคู่: อาจมีการติดตั้งใหม่ หรือมีคอมพิวเตอร์เครื่องอื่นตอบที่ที่อยู่นั้น การจับคู่อีกครั้งจะเชื่อถือข้อมูลประจำตัวใหม่</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>คอมพิวเตอร์ %1 ยังไม่ได้จับคู่ โปรดเปิด Corvantis เพื่อจับคู่ก่อนดึงรายการเกม</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>กำลังเชื่อมต่อกับพีซี...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>กำลังจับคู่... โปรดป้อน &apos;%1&apos; บน %2</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>จับคู่สำเร็จแล้ว</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 จับคู่อยู่แล้ว</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>เชื่อมต่อกับ %1 ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>คอมพิวเตอร์ %1 ยังไม่ได้จับคู่ โปรดเปิด Corvantis เพื่อจับคู่ก่อนสตรีม</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>เชื่อมต่อกับ %1 ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ออกจากแอปไม่สำเร็จ สาเหตุ: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>กำลังเชื่อมต่อกับพีซี...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>กำลังออกจากแอป...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>คอมพิวเตอร์ %1 ยังไม่ได้จับคู่ โปรดเปิด Corvantis เพื่อจับคู่ก่อนสตรีม</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>เชื่อมต่อกับ %1 ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ออกจากแอปไม่สำเร็จ สาเหตุ: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>ไม่พบแอปพลิเคชัน %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>กำลังเชื่อมต่อกับพีซี...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>กำลังโหลดรายการแอป...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>ต้องการออกจาก %1 ใช่หรือไม่ ความคืบหน้าที่ยังไม่ได้บันทึกจะสูญหาย</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>ประกาศเกี่ยวกับโอเพนซอร์สและความเข้ากันได้</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>เรารู้ว่าโอเพนซอร์สไม่ใช่เรื่องง่าย ทุกฟีเจอร์ ทุกการทดสอบ ทุกคำตอบ และทุกการอัปเดตเพื่อบำรุงรักษาล้วนใช้เวลาและความพยายามของคนจริง ๆ Harrowfen ใช้ GPLv3 เพื่อให้ผู้ใช้ทุกคนสามารถรับซอร์สโค้ด เข้าใจซอฟต์แวร์ แก้ไขได้อย่างอิสระ และส่งต่อเสรีภาพเหล่านี้</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>เสรีภาพและความรับผิดชอบ</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>คงประกาศลิขสิทธิ์และสัญญาอนุญาตดั้งเดิมไว้</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>ระบุให้ชัดเจนว่าคุณเปลี่ยนแปลงอะไร</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>เมื่อเผยแพร่เวอร์ชันที่แก้ไขหรือไบนารี ให้จัดเตรียมซอร์สโค้ดที่เกี่ยวข้องตามที่ GPLv3 กำหนด</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>ห้ามกำหนดเงื่อนไขเพิ่มเติมที่จำกัดการใช้งาน การศึกษา การแก้ไข หรือการเผยแพร่ต่อในลำดับถัดไป</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>เราจะไม่สนับสนุนการละเมิด</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>สำหรับซอฟต์แวร์ที่ยืนยันแล้วว่าละเมิด GPL และผู้เผยแพร่ปฏิเสธที่จะแก้ไขการละเมิด Harrowfen จะไม่ให้งานด้านความเข้ากันได้โดยเฉพาะ การแนะนำ การโปรโมต หรือการรวมแพ็กเกจ</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>นี่ไม่ใช่การสร้างความขัดแย้ง แต่เป็นการปกป้องผลงานของผู้ร่วมพัฒนาและสิทธิของผู้ใช้ทุกคนในการรับ ตรวจสอบ และแก้ไขซอร์สโค้ด</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>หากยังไม่สามารถยืนยันการอนุญาต ความพร้อมของซอร์สโค้ด หรือสถานะสัญญาอนุญาตของโปรเจกต์ได้ ชุมชนจะระมัดระวังและยินดีรับคำชี้แจงจากนักพัฒนา เราจะไม่ระบุว่าโปรเจกต์ใดละเมิดโดยไม่มีหลักฐาน</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>ข้อตกลงของชุมชน</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>ในพื้นที่ชุมชนของ Harrowfen ห้ามใช้ซอฟต์แวร์นี้เพื่อกิจกรรมที่ผิดกฎหมาย การโกงเกม การพัฒนาหรือเผยแพร่โปรแกรมโกง หรือการกระทำที่ละเมิดสิทธิของผู้อื่น และจะไม่ได้รับการสนับสนุนจากชุมชน</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>เคารพสัญญาอนุญาตโอเพนซอร์สและลิขสิทธิ์ของผู้สร้างต้นฉบับ</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>อย่าโปรโมตซอฟต์แวร์ที่ยืนยันแล้วว่ายังมีการละเมิดสัญญาอนุญาตที่ไม่ได้แก้ไขในชุมชน</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>เมื่อแชร์ซอฟต์แวร์ ให้ใส่แหล่งที่มาของโปรเจกต์และข้อมูลสัญญาอนุญาตทุกครั้งที่ทำได้</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>ใช้ ปรับปรุง และร่วมพัฒนาทางเลือกที่เป็นซอฟต์แวร์เสรีและโอเพนซอร์สอย่างแท้จริง</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>หากสถานะสัญญาอนุญาตของโปรแกรมไม่ชัดเจน ให้สอบถามชุมชนก่อนโปรโมต</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>ส่งท้าย</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>เสรีภาพของซอฟต์แวร์ไม่ได้คงอยู่ได้ด้วยตัวเอง แต่ดำรงอยู่ได้ด้วยความมุ่งมั่นของนักพัฒนาทุกคนและการเลือกของผู้ใช้ทุกคนที่จะเคารพและปกป้องมัน ขอบคุณที่ช่วยให้ชุมชนโอเพนซอร์สเป็นอิสระ โปร่งใส และเปิดกว้าง และที่เคารพผู้คนที่สร้างมันขึ้นมา</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— ผู้ดูแลชุมชนโอเพนซอร์ส Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; ไม่ใช่ที่อยู่ของโฮสต์</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>การจับคู่ล้มเหลว โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>ไม่รู้จักโฮสต์นี้อีกต่อไป</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>จับคู่แล้ว</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>ยังไม่ได้จับคู่</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>ไม่ได้รายงาน</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>ชื่อ: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>สถานะ: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>ที่อยู่ที่ใช้งาน: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>ชื่อการจับคู่: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>ที่อยู่ภายใน: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>ที่อยู่ระยะไกล: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>ที่อยู่ IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>ที่อยู่ที่กำหนดเอง: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>ที่อยู่ MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>สถานะการจับคู่: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID เกมที่กำลังทำงาน: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>พอร์ต HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>การแสดงผล</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>โหมดการแสดงผล</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>โดยทั่วไปโหมดเต็มหน้าจอให้ประสิทธิภาพดีที่สุด แต่หน้าต่างไร้ขอบอาจทำงานได้ดีกว่ากับฟีเจอร์อย่าง macOS Spaces, Alt+Tab, เครื่องมือจับภาพหน้าจอ, โอเวอร์เลย์บนหน้าจอ ฯลฯ</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>หน้าต่างไร้ขอบ</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(แนะนำ)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>ยืดภาพ</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>ไม่สนใจอัตราส่วนภาพของทั้งไคลเอนต์และพีซีโฮสต์ ซึ่งจำเป็นสำหรับการแสดงสัญญาณ 3D แบบ Half-SBS (Side-By-Side) บนอุปกรณ์ AR/XR ที่รองรับเฉพาะ Full-SBS (ปกติ 1920x1080 ต่อตา หมายถึงความละเอียดรวม 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>การปิด V-Sync ช่วยให้ความหน่วงการเรนเดอร์ต่ำกว่าหนึ่งเฟรม แต่อาจเห็นภาพฉีกขาด</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Frame pacing ลดอาการกระตุกเล็กน้อยโดยหน่วงเฟรมที่มาเร็วเกินไป</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>เปิด V-Sync เพื่อใช้ frame pacing</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>เปิดใช้ HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>สตรีมจะรองรับ HDR แต่บางเกมอาจต้องมีจอ HDR บนพีซีโฮสต์จึงจะเปิดโหมด HDR ได้</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>พีซีเครื่องนี้ไม่รองรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>รูปแบบ HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) เป็นรูปแบบ HDR มาตรฐาน HLG เข้ากันได้ดีกว่ากับจอ SDR เมื่อไม่ได้เปิด HDR บนโฮสต์</translation>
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
        <translation>ไคลเอนต์เดสก์ท็อปข้ามแพลตฟอร์มของ Harrowfen สำหรับ Windows, Linux, macOS และ Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>ไคลเอนต์ Android ของ Harrowfen สำหรับโทรศัพท์ แท็บเล็ต ทีวี เครื่องเสียงรถยนต์ และอุปกรณ์ Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>ไคลเอนต์ HarmonyOS NEXT แบบเนทีฟของ Harrowfen สำหรับโทรศัพท์ แท็บเล็ต และอุปกรณ์ 2-in-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>ไคลเอนต์ Quillmere ที่เน้นการสัมผัสและใช้งานกับคอนโทรลเลอร์ได้ดี สำหรับ iPhone และ iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>ไคลเอนต์ macOS แบบเนทีฟของ Harrowfen พร้อมเส้นทาง HDR เสียง คลิปบอร์ด และอินพุตที่ปรับปรุงแล้ว</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>โทรศัพท์ Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>แท็บเล็ต Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / กล่องทีวี</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>เครื่องเสียงรถยนต์ Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>โทรศัพท์ HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>แท็บเล็ต HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-in-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR ขั้นสูง</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>บิตเรตอัจฉริยะ</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>การทำงานร่วมกันบนเดสก์ท็อป</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>การสั่น DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>ซิงค์เฟรมแม่นยำ</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>การสั่นจากเสียง</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>ซูเปอร์เมนู</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>ระบบสัมผัสแบบเนทีฟ</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>ปากกาแบบเนทีฟ</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>ไมโครโฟนระยะไกล</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>เล็งด้วยไจโร</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>อินเทอร์เฟซเน้นการสัมผัส</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>ใช้งานกับคอนโทรลเลอร์ได้ดี</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>วิดเจ็ตระหว่างสตรีม</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>การปรับปรุงภาพ</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>เสียงสมจริง</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>ซิงค์คลิปบอร์ด</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>อินพุตหน่วงเวลาต่ำ</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>เยี่ยมชมเลย</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>แพลตฟอร์มที่รองรับ</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>ความสามารถเด่น</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>ลิงก์ทางการ</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>เกี่ยวกับชุมชนโอเพนซอร์ส Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>สร้างขึ้นบน</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>เพื่อผสานการสตรีมหน่วงเวลาต่ำ การซิงค์ที่แม่นยำ และการแสดงผล HDR ที่ครบถ้วน</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>เข้าเป็นเส้นทางอินพุตเดียวสำหรับการเล่นเกม การสร้างสรรค์ และการควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>รวม</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>เพื่อขยายการสตรีมจากความบันเทิงไปสู่การสร้างสรรค์และการทำงานร่วมกัน</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>ไฟล์ของโฮสต์พร้อมใช้งานใน Explorer แล้ว</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>ไม่ได้เมานต์ไฟล์ของโฮสต์สำหรับเซสชันนี้</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>ไม่สามารถเปิดไฟล์ของโฮสต์ใน Explorer ได้</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>ความสามารถการแมปไฟล์ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ID รายการ VFS ของการแมปไฟล์ไม่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ไฟล์ของโฮสต์พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>ไฟล์ของโฮสต์พร้อมแล้ว ข้ามบางรายการที่มีขนาดใหญ่หรืออยู่ลึกเกินไป</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>ไฟล์ของโฮสต์พร้อมใช้งานใน Explorer แล้ว ข้ามบางรายการที่มีขนาดใหญ่หรืออยู่ลึกเกินไป</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>ไฟล์ของโฮสต์ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>ไม่สามารถรีเฟรชสำเนาไฟล์ของโฮสต์ในเครื่องได้</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>ไม่สามารถสร้างสำเนาไฟล์ของโฮสต์ในเครื่องได้</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>ไม่สามารถคัดลอกไฟล์ของโฮสต์ได้</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>ไม่สามารถเขียนไฟล์ในเครื่องได้: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>ตัวเรียกดูไฟล์ของโฮสต์ที่มีในตัวของ Corvantis ยังไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>ไม่สามารถเมานต์ไฟล์ของโฮสต์ได้หากไม่มีเซสชันกับโฮสต์ที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>ไม่สามารถเมานต์ไฟล์ของโฮสต์ได้ เนื่องจากโครงสร้างไฟล์ระยะไกลไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>ไม่มีผู้ให้บริการเมานต์ไฟล์ของโฮสต์ที่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>ไคลเอนต์โปรโตคอลการแมปไฟล์ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>ไม่พบโฟลเดอร์ที่แชร์</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>ไม่พบรายการระยะไกล</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>ไม่สามารถเปิดไดเรกทอรีเพื่ออ่านได้</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>แฮนเดิลสำหรับอ่านไม่ได้เปิดอยู่</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>ไม่สามารถอ่านไดเรกทอรีได้</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์ไฟล์ของโฮสต์ได้</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>การตอบกลับความสามารถไม่ใช่ JSON ที่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>ไม่มีที่อยู่โฮสต์ พอร์ต HTTPS ใบรับรอง หรือ UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>หมดเวลาขณะดึงความสามารถการแมปไฟล์</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>การตอบกลับความสามารถการแมปไฟล์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>ใบรับรองโฮสต์ของการแมปไฟล์ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>ไม่อนุญาตให้เปลี่ยนเส้นทางความสามารถการแมปไฟล์</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>คำขอความสามารถล้มเหลวด้วย HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>การอัปเกรด WebSocket ของการแมปไฟล์ถูกปฏิเสธ: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>ส่วนหัว accept ของ WebSocket การแมปไฟล์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>การตอบกลับการอัปเกรด WebSocket ของการแมปไฟล์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>หมดเวลารอการอัปเกรด WebSocket ของการแมปไฟล์</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>ความสามารถการแมปไฟล์ไม่พร้อมใช้งาน: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>URL ของเซสชันการแมปไฟล์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>หมดเวลาขณะเปิดการเชื่อมต่อ TLS ของการแมปไฟล์</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>เขียนคำขออัปเกรด WebSocket ของการแมปไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>เซสชัน WebSocket ของการแมปไฟล์ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>เขียนข้อความ WebSocket ของการแมปไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>มี RPC การแมปไฟล์กำลังดำเนินการอยู่แล้ว</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID การตอบกลับ RPC ของการแมปไฟล์ไม่ตรงกับคำขอ</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>การตอบกลับ RPC ของการแมปไฟล์ที่ไม่คาดคิด: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC ของการแมปไฟล์ส่งคืนข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>แฟล็กเฟรม WebSocket ที่ไม่รองรับ</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>ได้รับเฟรม WebSocket ที่มีมาสก์จากโฮสต์</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>opcode ของ WebSocket ที่ไม่คาดคิด %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>ความยาวเฟรม WebSocket ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>เฟรม WebSocket ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>เฟรมควบคุม WebSocket ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>โฮสต์ปิด WebSocket แล้ว</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>ข้อความ WebSocket ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>เฟรมข้อความ WebSocket ที่ไม่คาดคิด</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>เฟรม continuation ของ WebSocket ที่ไม่คาดคิด</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>ข้อความ WebSocket ไม่ใช่ UTF-8 ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>หมดเวลารอเฟรม WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>เขียน pong ของ WebSocket ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>การตอบกลับของ WebSocket ไม่ใช่ JSON ที่ถูกต้อง: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>การตอบกลับ smoke ของการแมปไฟล์ที่ไม่คาดคิด: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>ไม่มีโฟลเดอร์ที่แชร์บนโฮสต์ บนพีซีโฮสต์ ให้คลิกขวาที่โฟลเดอร์แล้วแชร์กับ Corvantis</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>เปิดใช้การแชร์ไฟล์ของโฮสต์แล้ว แต่ยังไม่พร้อม</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>การแชร์ไฟล์ของโฮสต์กำลังรอโทเค็นเซสชัน โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>ไม่ได้แชร์</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>ไม่สามารถตรวจสอบการแชร์ไฟล์ของโฮสต์ได้: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>กำลังเริ่ม</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองใหม่</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>ไฟล์ของโฮสต์พร้อมแล้ว โฟลเดอร์ที่แชร์เป็นแบบอ่านอย่างเดียวในเซสชันนี้</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ของโฮสต์ได้</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>ไม่สามารถเชื่อมต่อไฟล์ของโฮสต์ได้: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>ไม่สามารถแสดงรายการรากของไฟล์ของโฮสต์ได้: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>ไม่สามารถเตรียมไฟล์ของโฮสต์ได้</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ไฟล์ของโฮสต์พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>โฮสต์นี้ไม่มีบริการแชร์ไฟล์</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>แป้นพิมพ์บนหน้าจอ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>เว้นวรรค</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>โปรไฟล์ความสว่าง HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>ควบคุมเมทาดาทาการแสดงผลที่จอแสดงผลเสมือนของ Tolvane Duduveri ใช้</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR ทำงานอยู่</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>เปิด HDR เพื่อใช้งาน</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>ใช้ค่าเริ่มต้นของโฮสต์</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>ตรวจหาจอของไคลเอนต์อัตโนมัติ</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>ตั้งค่าความสว่างเอง</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>จะไม่ส่งค่าความสว่าง Tolvane Duduveri จะใช้ค่าเริ่มต้นที่กำหนดไว้</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>จะตรวจหาจอ HDR เมื่อเริ่มสตรีม ขณะนี้การตรวจหาอัตโนมัติใช้ได้บน Windows</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>ใช้ค่าที่ปรับเทียบแล้วเมื่อตรวจหาจอไม่ได้หรือจอรายงานเมทาดาทาไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>ความสว่างสูงสุด</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>ความสว่างต่ำสุด</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>ความสว่างเต็มเฟรม</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>ช่วงความสว่าง HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>สเกล PQ ตามการรับรู้ · ลากตัวชี้เพื่อปรับ ตำแหน่งแสดงระดับสัญญาณ HDR ไม่ใช่ความสว่างจริงของหน้าจอ</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>ขาว SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>ขีดจำกัด PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>เต็มเฟรม</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>สูงสุด</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>ป้อนค่าตามลำดับนี้: ต่ำสุด ≤ เต็มเฟรม ≤ ความสว่างสูงสุด</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>ไม่รองรับ HDR</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>ดูแอปทั้งหมด</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>สถานะพีซี: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>เลือก IP การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>ปลุกพีซี</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>ทดสอบเครือข่าย</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>เปลี่ยนชื่อพีซี</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>ลบพีซี</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>ดูรายละเอียด</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>ใช้ได้เฉพาะไฟล์ภาพในเครื่องเป็นพื้นหลัง</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>ไฟล์ภาพที่เลือกไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>ไม่รองรับรูปแบบภาพนี้</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>ไม่สามารถถอดรหัสภาพที่เลือกได้</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL ภาพพื้นหลังไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>ภาพพื้นหลังมีขนาดเกิน 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>เซิร์ฟเวอร์พื้นหลังส่งการตอบกลับว่างเปล่า</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>ไม่สามารถโหลดภาพพื้นหลังได้ โปรดลองภาพอื่น</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>ไม่สามารถถอดรหัสภาพพื้นหลังได้</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>ภาพพื้นหลังไม่มีอยู่แล้ว โปรดรีเฟรชแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ส่งออกพื้นหลังได้</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>ไม่สามารถเขียนไฟล์ได้</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>อัตโนมัติ (แนะนำ)</translation>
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
        <translation>โคเดกวิดีโอ</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>การตั้งค่าเสียง</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>การกำหนดค่าเสียง</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>สเตอริโอ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>เสียงรอบทิศทาง 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>เสียงรอบทิศทาง 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>เสียงรอบทิศทาง 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>ปิดเสียงลำโพงของพีซีโฮสต์ขณะสตรีม</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>คุณต้องรีสตาร์ทเกมที่กำลังเล่นอยู่เพื่อให้การตั้งค่านี้มีผล</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>ปิดเสียงสตรีมเมื่อ Corvantis ไม่ใช่หน้าต่างที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>ปิดเสียงของ Corvantis เมื่อคุณกด Alt+Tab ออกจากสตรีมหรือคลิกหน้าต่างอื่น</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>เปิดการสตรีมไมโครโฟน (ทดสอบ)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>โหมดการรวมหน้าจอ</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>การควบคุมจอแสดงผล Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>การตั้งค่าโฮสต์</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>ปรับการตั้งค่าเกมให้เหมาะกับการสตรีม</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>ออกจากแอปบนพีซีโฮสต์หลังสิ้นสุดการสตรีม</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>การตั้งค่านี้จะปิดแอปหรือเกมที่คุณกำลังสตรีมเมื่อสิ้นสุดการสตรีม ความคืบหน้าที่ยังไม่ได้บันทึกจะสูญหาย!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>เลือกภาพพื้นหลัง</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>ไฟล์ภาพ (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>การตั้งค่าซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>โหมดการแสดงหน้าต่าง</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>เลือกวิธีที่ Corvantis เปิดขึ้นเมื่อเริ่มแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>ขยายใหญ่สุด</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>จดจำตำแหน่งและขนาดหน้าต่าง</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>คืนค่าตำแหน่งและขนาดหน้าต่างเดิมเมื่อเริ่ม Corvantis ครั้งถัดไป</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>ภาพพื้นหลัง</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>เลือกพื้นหลังที่แสดงในรายการคอมพิวเตอร์และหน้าแอปพลิเคชันที่ใช้ร่วมกัน</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>แหล่งพื้นหลัง</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>เลือกภาพถ่าย อนิเมะ API แบบกำหนดเอง ภาพในเครื่อง หรือไม่มีพื้นหลัง</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>ภาพถ่าย (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>อนิเมะ (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>API แบบกำหนดเอง</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>ภาพในเครื่อง</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>ไม่มีพื้นหลัง</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>ความทึบของชั้นซ้อนพื้นหลัง</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>ปรับความทึบของชั้นสีเข้มที่ซ้อนบนภาพพื้นหลัง 0% ทำให้ภาพชัดเจน 100% ทำให้มืดสนิท</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API ภาพพื้นหลัง</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>ป้อน API ภาพหรือ URL ของภาพโดยตรง หากเว้นว่างไว้จะกลับไปใช้ภาพถ่าย</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>ภาพพื้นหลังในเครื่อง</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>เลือกภาพ JPG, PNG, WebP หรือ BMP คุณยังลากภาพหนึ่งภาพมาวางบนรายการคอมพิวเตอร์เพื่อแทนที่พื้นหลังได้</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>เลือกภาพ</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>คืนค่าพื้นหลังเริ่มต้น</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>ล้าง API แบบกำหนดเองและภาพในเครื่อง แล้วกลับไปใช้ภาพถ่าย</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>การแจ้งเตือนและการผสานรวม</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>แสดงคำเตือนคุณภาพการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>แสดงคำเตือนการกำหนดค่า</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>การผสานรวม Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>อัปเดตสถานะ Discord ของคุณให้แสดงชื่อเกมที่คุณกำลังสตรีม</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ไม่ให้จอดับขณะสตรีม</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ป้องกันไม่ให้โปรแกรมรักษาหน้าจอเริ่มทำงานหรือจอเข้าสู่โหมดสลีปขณะสตรีม</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>ตรวจหาอัปเดตอัตโนมัติ</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>ตรวจหาเวอร์ชันใหม่ของ Corvantis เมื่อเริ่มแอป</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>เมาส์</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>ปรับเมาส์ให้เหมาะกับรีโมตเดสก์ท็อปแทนเกม</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>ช่วยให้ควบคุมเมาส์ได้อย่างราบรื่นโดยไม่จับเคอร์เซอร์เมาส์ของไคลเอนต์ เหมาะสำหรับการใช้รีโมตเดสก์ท็อป แต่จะใช้ไม่ได้ในเกมส่วนใหญ่</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>คุณสลับการตั้งค่านี้ได้ขณะสตรีมด้วย Ctrl+Alt+Shift+M</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>หมายเหตุ: เนื่องจากบั๊กใน GeForce Experience ตัวเลือกนี้อาจทำงานไม่ถูกต้องหากพีซีโฮสต์มีจอหลายจอ</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>แสดงเคอร์เซอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>ทำให้เคอร์เซอร์เมาส์ของไคลเอนต์มองเห็นได้ในสตรีม</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>คุณสลับการตั้งค่านี้ได้ขณะสตรีมด้วย Ctrl+Alt+Shift+C</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>สลับปุ่มเมาส์ซ้ายและขวา</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>สลับปุ่ม Alt และ Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>กลับทิศทางการเลื่อนเมาส์</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>แป้นพิมพ์</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>จับคีย์ลัดของระบบ</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>เปิดให้จับคีย์ลัดทั่วทั้งระบบ เช่น Alt+Tab ที่ปกติระบบปฏิบัติการของไคลเอนต์จะจัดการขณะสตรีม</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>หมายเหตุ: คีย์ลัดบางอย่าง เช่น Ctrl+Alt+Del บน Windows ไม่สามารถถูกดักจับโดยแอปพลิเคชันใดได้ รวมถึง Corvantis</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>โหมดการจับ</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>เลือกเวลาที่จะจับคีย์ลัดของระบบ</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>ขณะเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>always</source>
        <translation>ตลอดเวลา</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>อินพุตแบบสัมผัส</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>ใช้หน้าจอสัมผัสเป็นแทร็กแพดเสมือน</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>เมื่อเลือก หน้าจอสัมผัสจะทำงานเหมือนแทร็กแพด เมื่อไม่เลือก หน้าจอสัมผัสจะควบคุมตัวชี้เมาส์โดยตรง</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>ใช้อินพุตทัชแพดความแม่นยำสูงเมื่อพร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>ส่งจุดสัมผัสหลายจุดของแทร็กแพดแบบเนทีฟไปยังโฮสต์ Duduveri ที่รองรับ อุปกรณ์และโฮสต์ที่ไม่รองรับจะกลับไปใช้อินพุตตัวชี้ การเปลี่ยนแปลงมีผลกับการสตรีมครั้งถัดไป</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>การสั่น DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>ส่ง PCM ต้นฉบับไปยังช่อง 3 และ 4 ของ DualSense ที่เชื่อมต่อผ่าน USB ระบบจะตรวจสอบ endpoint ก่อนเชื่อมต่อ การเปลี่ยนแปลงมีผลกับการสตรีมครั้งถัดไป</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>รับสัญญาณการสั่นที่วิเคราะห์แล้วแบบกะทัดรัด และแสดงผลผ่านมอเตอร์สั่นของคอนโทรลเลอร์ที่เชื่อมต่อ การเปลี่ยนแปลงมีผลกับการสตรีมครั้งถัดไป</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense จริง (การสั่น HD แบบเนทีฟ)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense จำลอง (การสั่นที่วิเคราะห์แล้ว)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>การตั้งค่าเกมแพด</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>สลับปุ่ม A/B และ X/Y ของเกมแพด</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>เปลี่ยนเกมแพดเป็นรูปแบบปุ่มแบบ Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>เดดโซนของจอยสติ๊ก</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>ไม่สนใจการเอียงสติ๊กที่ต่ำกว่าเปอร์เซ็นต์นี้ เช่น เพื่อชดเชยสติ๊กที่ดริฟต์ 0% ส่งอินพุตสติ๊กโดยไม่ปรับแต่ง</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>บังคับให้เกมแพด #1 เชื่อมต่ออยู่เสมอ</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>บังคับให้เกมแพดหนึ่งตัวเชื่อมต่อกับโฮสต์อยู่เสมอ แม้ไม่มีเกมแพดเชื่อมต่อกับพีซีเครื่องนี้จริง</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>เปิดตัวเลือกนี้เฉพาะเมื่อสตรีมเกมที่ไม่รองรับการเชื่อมต่อเกมแพดหลังเริ่มเกม</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>เปิดการควบคุมเมาส์ด้วยเกมแพดโดยกดปุ่ม &apos;%1&apos; ค้างไว้</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>เมื่อปิดตัวเลือกนี้ การกด %1 ค้างไว้จะเปิดเมนูโอเวอร์เลย์ระหว่างสตรีมแทน</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>ประมวลผลอินพุตเกมแพดเมื่อ Corvantis ทำงานเบื้องหลัง</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>อนุญาตให้ Corvantis รับอินพุตเกมแพดแม้จะไม่ใช่หน้าต่างที่โฟกัสอยู่</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>ปุ่มผสมสำหรับออกด้วยเกมแพด</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>เลือกปุ่มผสมที่ใช้ออกจากการสตรีม ใช้ทางเลือกอื่นหากค่าเริ่มต้นใช้ไม่ได้กับอุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>ไปป์ไลน์วิดีโอ</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>ตัวถอดรหัสวิดีโอ</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>บังคับถอดรหัสด้วยซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>บังคับถอดรหัสด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>ตัวเรนเดอร์</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>เปิดใช้ YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>เหมาะสำหรับการสตรีมเดสก์ท็อปและเกมที่มีข้อความมาก แต่ไม่แนะนำสำหรับเกมที่มีจังหวะรวดเร็ว</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>ค้นหาพีซีในเครือข่ายภายในโดยอัตโนมัติ (แนะนำ)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>ตรวจหาการเชื่อมต่อที่ถูกบล็อกโดยอัตโนมัติ (แนะนำ)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>การวินิจฉัย</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>แสดงสถิติประสิทธิภาพขณะสตรีม</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>แสดงข้อมูลประสิทธิภาพของสตรีมแบบเรียลไทม์ขณะสตรีม</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>คุณสลับได้ทุกเมื่อขณะสตรีมด้วย %1 หรือ %2</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>โอเวอร์เลย์ประสิทธิภาพไม่รองรับบน Steam Link หรือ Raspberry Pi</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>ตำแหน่งเมนูโอเวอร์เลย์</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>เมื่อเชื่อมต่อเกมแพด การกด %1 ค้างไว้จะเปิดเมนูด้วยตราบใดที่ตัวเลือกนี้ไม่ได้ปิดใช้งาน (ต้องปิดเมาส์เกมแพด)</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>ขอบบน</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>ขอบขวา</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>ขอบซ้าย</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>ปุ่มลอย (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ไม่พบอุปกรณ์จับเสียง การติดตั้ง GeForce Experience ใหม่น่าจะแก้ไขข้อผิดพลาดนี้ได้</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>ไม่มีแป้นพิมพ์ใช่ไหม กด %1 เพื่อเปิดแป้นพิมพ์บนหน้าจอ</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>เมนูโอเวอร์เลย์</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>การทำงานด่วน</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>ตำแหน่งเมนู</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>บิตเรต</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>ไฟล์ของโฮสต์</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>เปิดใช้งานอุปกรณ์</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>สลับเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>เมาส์เกมแพด</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>ออกจาก Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>สถิติประสิทธิภาพ</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>โหมดเมาส์</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>แสดง/ซ่อนเคอร์เซอร์</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>ปล่อยเมาส์</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>วางคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>ล็อกพื้นที่ตัวชี้</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>ขอบบน</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>ขอบขวา</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>ขอบซ้าย</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>ปุ่มลอย</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>กำลังสแกน</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>ไม่พบอุปกรณ์</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>กำลังเชื่อมต่อ — เลือกเพื่อยกเลิก</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>เชื่อมต่อแล้ว — เลือกเพื่อปล่อย</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>กำลังปล่อย</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>เลือกเพื่อเปิดใช้งาน</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>ไม่สามารถบันทึกข้อมูลประจำตัวของไคลเอนต์ไปที่ %1 ได้ จึงไม่ทำการจับคู่</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>ไม่สามารถบันทึกรายการโฮสต์ไปที่ %1 ได้: เขียนไฟล์ไม่ได้ จึงไม่ทำการจับคู่</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>จับคู่กับ %1 แล้ว แต่ไม่สามารถบันทึกรายการโฮสต์ไปที่ %2 ได้ ไคลเอนต์จะไม่จดจำการจับคู่นี้</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>ไม่สามารถเชื่อมต่อกับพีซีที่ระบุได้</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>การเชื่อมต่ออินเทอร์เน็ตของพีซีเครื่องนี้กำลังบล็อก Corvantis การสตรีมผ่านอินเทอร์เน็ตอาจใช้ไม่ได้ขณะเชื่อมต่อกับเครือข่ายนี้</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>คลิกปุ่มวิธีใช้เพื่อดูวิธีแก้ไขที่เป็นไปได้</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>ไม่สามารถเปิดรายการแอปของ %1 ได้</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>ไม่มีที่อยู่ IP สำหรับการเชื่อมต่อกับ %1</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>เลือกที่อยู่ IP เพื่อเชื่อมต่อกับ %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Corvantis รุ่นนี้ไม่รองรับ GeForce Experience เวอร์ชันบน %1 คุณต้องอัปเดต Corvantis เพื่อสตรีมจาก %1</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>กำลังค้นหา</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>ไม่มีคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>การค้นหาพีซีอัตโนมัติถูกปิดอยู่ เพิ่มพีซีของคุณด้วยตนเอง</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>กำลังค้นหาโฮสต์ที่รองรับในเครือข่ายภายในของคุณ...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>การค้นหาพีซีอัตโนมัติใช้ไม่ได้ที่นี่ เพิ่มพีซีด้วยที่อยู่โดยใช้ปุ่มเพิ่มพีซี (+) ที่มุมขวาบน</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>โปรดป้อน %1 บนพีซีโฮสต์ของคุณ กล่องโต้ตอบนี้จะปิดเมื่อจับคู่เสร็จ</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>หากพีซีโฮสต์ของคุณใช้ Duduveri ให้ไปที่เว็บ UI ของ Duduveri เพื่อป้อน PIN</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>ต้องการลบ &apos;%1&apos; ใช่หรือไม่</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>ไม่สามารถทดสอบเครือข่ายได้ เนื่องจากไม่สามารถเข้าถึงเซิร์ฟเวอร์ทดสอบการเชื่อมต่อของ Corvantis จากพีซีเครื่องนี้ได้เลย ตรวจสอบการเชื่อมต่ออินเทอร์เน็ตหรือลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>ดูเหมือนเครือข่ายนี้ไม่ได้บล็อก Corvantis หากยังเชื่อมต่อไม่ได้ ให้ตรวจสอบการตั้งค่าไฟร์วอลล์ของพีซี</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>หากคุณพยายามสตรีมผ่านอินเทอร์เน็ต ให้ติดตั้ง Corvantis Internet Hosting Tool บนพีซีเล่นเกมของคุณ แล้วเรียกใช้ Internet Streaming Tester ที่มาด้วยเพื่อตรวจสอบการเชื่อมต่ออินเทอร์เน็ตของพีซีเล่นเกม</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>ดูเหมือนการเชื่อมต่อเครือข่ายปัจจุบันของพีซีคุณกำลังบล็อก Corvantis การสตรีมผ่านอินเทอร์เน็ตอาจใช้ไม่ได้ขณะเชื่อมต่อกับเครือข่ายนี้</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>พอร์ตเครือข่ายต่อไปนี้ถูกบล็อก:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis กำลังทดสอบการเชื่อมต่อเครือข่ายของคุณเพื่อตรวจสอบว่ามีพอร์ตที่จำเป็นถูกบล็อกหรือไม่</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>อาจใช้เวลาสักครู่…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>ป้อนชื่อใหม่สำหรับพีซีเครื่องนี้:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>ไม่สามารถเปลี่ยน IP การเชื่อมต่อของ %1 ได้</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>กลับไปใช้ภาพถ่ายแล้ว</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>ไม่สามารถโหลดพื้นหลังในเครื่องได้ กลับไปใช้ภาพถ่ายแล้ว</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>วางภาพในเครื่องทีละหนึ่งภาพ</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>วางเพื่อตั้งเป็นวอลเปเปอร์</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>บันทึกวอลเปเปอร์</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>รีเฟรชวอลเปเปอร์</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>โปรดรออย่างน้อย 10 วินาทีระหว่างการรีเฟรชแต่ละครั้ง</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>เลือกตำแหน่งที่จะบันทึก</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>ไฟล์ภาพ (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>ภาพ Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>บันทึกภาพไปที่: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>บันทึกไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>ผลการบันทึก</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>ไม่สามารถเพิ่ม %1 ได้: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>ไม่สามารถถือว่าการตอบกลับเป็นโฮสต์ได้</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>โฮสต์ไม่ได้ส่ง ID เฉพาะ จึงไม่สามารถแยกออกจากโฮสต์อื่นได้</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN จากพีซีไม่ตรงกัน โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ไม่สามารถจับคู่ได้ขณะที่เซสชันก่อนหน้ายังทำงานอยู่บนพีซีโฮสต์ ออกจากเกมที่กำลังเล่นอยู่หรือรีบูตพีซีโฮสต์ แล้วลองจับคู่อีกครั้ง</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>การจับคู่ล้มเหลว โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>มีการพยายามจับคู่อื่นกำลังดำเนินการอยู่แล้ว</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience ส่งคืนข้อผิดพลาด: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>เกมที่กำลังทำงานไม่ได้เริ่มจากพีซีเครื่องนี้ คุณต้องออกจากเกมบนพีซีโฮสต์ด้วยตนเอง หรือใช้อุปกรณ์ที่เริ่มเกมนั้นตั้งแต่แรก</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>ไม่มีเบราว์เซอร์ภายนอกให้ใช้</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>กำลังตรวจสอบสภาพแวดล้อม…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>ไม่ได้โหลดโมดูลเคอร์เนล USB/IP Corvantis จะโหลดให้อัตโนมัติเมื่อคุณแชร์อุปกรณ์</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>ไดรเวอร์ USB ไม่ทำงาน เริ่ม VBoxUSBMon ในฐานะผู้ดูแลระบบ หรือรีสตาร์ท Windows</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>ไม่สามารถตรวจสอบบริการแชร์ USB ที่มาพร้อมโปรแกรมได้ โปรดติดตั้ง Corvantis ใหม่</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>ไม่สามารถตรวจสอบสภาพแวดล้อมการแชร์ USB ได้ ตรวจสอบการติดตั้ง usbip</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>ไม่สามารถตรวจสอบบริการและไดรเวอร์ USB ได้ ตรวจสอบการติดตั้ง usbipd-win</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · พร้อม</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · บริการกำลังทำงาน</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>ติดตั้งแล้ว (v%1) daemon ของ usbipd ไม่ทำงาน Corvantis จะเริ่มให้เมื่อคุณแชร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>ติดตั้งแล้ว (v%1) บริการ usbipd ไม่ทำงาน</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>ไม่พบบริการแชร์ USB ที่มาพร้อมโปรแกรม โปรดติดตั้ง Corvantis ใหม่</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>ยังไม่ได้ติดตั้ง ต้องใช้เครื่องมือ usbip เพื่อแชร์อุปกรณ์ USB ติดตั้งแพ็กเกจ USB/IP ของดิสทริบิวชันของคุณ (usbip-utils หรือ linux-tools)</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>ยังไม่ได้ติดตั้ง ต้องใช้ usbipd-win เพื่อแชร์อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>การส่งต่ออุปกรณ์ USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>แชร์เกมแพดและอุปกรณ์ต่อพ่วงอื่น ๆ ในเครื่องกับโฮสต์ที่สตรีม การส่งต่อจะได้รับการยืนยันทีละอุปกรณ์ระหว่างสตรีม และหยุดได้ทุกเมื่อ</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>เปิดใช้การส่งต่ออุปกรณ์ USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>เมื่อปิด การสตรีมจะไม่ค้นหาหรือเริ่มบริการส่งต่อ USB ใด ๆ</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>บริการแชร์ USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>ติดตั้ง / ซ่อมแซม</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>อุปกรณ์ที่แชร์</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>เลือกอุปกรณ์ที่สามารถส่งต่อไปยังโฮสต์ที่สตรีมได้ การแชร์จะยึดอุปกรณ์จากคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>จัดการอุปกรณ์…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>ความพร้อมของอุปกรณ์</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>อุปกรณ์ที่ macOS จัดการเอง — แป้นพิมพ์ เมาส์ ที่เก็บข้อมูล และกล้อง — จะแสดงเป็น &quot;macOS ใช้งานอยู่&quot; และแชร์ไม่ได้หากไม่มีสิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>ขณะที่อุปกรณ์ถูกแชร์ ไดรเวอร์ USB/IP จะยึดอุปกรณ์นั้นและอุปกรณ์จะหยุดทำงานบนคอมพิวเตอร์เครื่องนี้จนกว่าคุณจะปล่อย การแชร์ครั้งแรกจะขอการยืนยันจากผู้ดูแลระบบ และจะจดจำการอนุญาตไว้ไม่กี่นาที</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>การป้อนเสียงพูด</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>เสียงไมโครโฟนไม่ได้ส่งผ่านการส่งต่อ USB ใช้ฟีเจอร์ไมโครโฟนระหว่างสตรีมสำหรับเสียงพูด</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>การส่งต่อ USB ต้องใช้ Windows</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>ไม่สามารถดึงภาพพื้นหลังได้ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>การดาวน์โหลดพื้นหลังหมดเวลา</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>ลำดับการเปลี่ยนเส้นทาง Pipw ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>ภาพ Pipw ไม่ถูกต้องหรือใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>ภาพ Pipw เกินขีดจำกัด 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>การเปลี่ยนเส้นทาง Pipw ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API ไม่ได้ส่งการเปลี่ยนเส้นทางไปยังภาพ</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>ภาพ Pipw ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>ภาพพื้นหลังนี้ไม่พร้อมใช้งาน โปรดลองภาพอื่น</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>การติดตั้งนี้ไม่รองรับการอัปเดตภายในแอป</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>มีการอัปเดตกำลังดำเนินการอยู่แล้ว</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>URL ของอัปเดตไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>ไม่พบแพ็กเกจอัปเดตสำหรับรุ่นนี้</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>แพ็กเกจอัปเดตมีข้อมูลความสมบูรณ์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>ไม่สามารถเขียนลงในโฟลเดอร์ Corvantis ปัจจุบันได้ ย้าย Corvantis ไปยังตำแหน่งที่เขียนได้ เรียกใช้ด้วยสิทธิ์ที่เพียงพอ หรือดาวน์โหลดและติดตั้งอัปเดตด้วยตนเอง</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ชั่วคราวสำหรับอัปเดตได้</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>ไม่สามารถสร้างแพ็กเกจอัปเดตบนดิสก์ได้</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>กำลังดาวน์โหลดอัปเดต...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>พื้นที่ว่างในดิสก์ไม่เพียงพอสำหรับอัปเดต ต้องมีพื้นที่ว่างประมาณ %1 MB</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>ไม่สามารถระบุพื้นที่ว่างในดิสก์สำหรับอัปเดตได้</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>ล้มเหลวขณะเขียนแพ็กเกจอัปเดตลงดิสก์</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>กำลังดาวน์โหลดอัปเดต... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>กำลังดาวน์โหลดอัปเดต... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>ดาวน์โหลดอัปเดตไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>กำลังตรวจสอบอัปเดต...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>ไม่สามารถเตรียมตัวติดตั้งอัปเดตได้</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>ไม่สามารถเปิดตัวอัปเดตได้</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>กำลังติดตั้งอัปเดตและรีสตาร์ท Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>ไม่สามารถตรวจสอบแพ็กเกจอัปเดตที่ดาวน์โหลดได้</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>แพ็กเกจอัปเดตที่ดาวน์โหลดไม่ผ่านการตรวจสอบความสมบูรณ์</translation>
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
        <translation>กำลังออกจาก %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>ตามโฮสต์</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>ใช้การตั้งค่าของโฮสต์ Duduveri โดยไม่แทนที่</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>โหมดไม่ดำเนินการ</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>ส่งโหมดไม่ดำเนินการและคงเลย์เอาต์จอแสดงผลปัจจุบันไว้</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>โหมดเปิดใช้งาน</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>เปิดใช้งานจอแสดงผลที่เลือกสำหรับการสตรีม</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>โหมดสตรีมหลัก</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>เปิดใช้งานจอแสดงผลที่เลือกและตั้งเป็นจอหลัก</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>โหมดสตรีมรอง</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>คงจอหลักปัจจุบันไว้และใช้จอแสดงผลที่เลือกเป็นจอรอง</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>โหมดสตรีมจอแสดงผลเดียว</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>ใช้เฉพาะจอแสดงผลที่เลือกและปิดจอแสดงผลอื่น</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>เลือกแล้ว</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>เลือก IP การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>ประเภท: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>คำเตือน: ที่อยู่นี้ยังไม่ได้รับการยืนยันด้วยการตรวจสอบ</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;อัตโนมัติ&quot; ใช้การเลือกที่อยู่เริ่มต้นพร้อมการสลับสำรองอัตโนมัติ การเลือก IP เฉพาะจะตรึงการเชื่อมต่อไว้ที่ที่อยู่นั้น</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>โฮสต์หยุดตอบสนอง (%1)</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>ตรวจสอบว่าโฮสต์เปิดอยู่และเชื่อมต่อเครือข่าย แล้วเริ่มสตรีมอีกครั้ง</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>การเชื่อมต่อกับพีซีช้า
ลดบิตเรตของคุณ</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>การเชื่อมต่อกับพีซีไม่ดี</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Corvantis รุ่นนี้ไม่รองรับ GeForce Experience เวอร์ชันบน %1 คุณต้องอัปเดต Corvantis เพื่อสตรีมจาก %1</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>การเลือกเปิดโหมดเมาส์สำหรับรีโมตเดสก์ท็อปอาจทำให้เกิดปัญหาในเกม</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>การตั้งค่าบังคับถอดรหัสด้วยซอฟต์แวร์อาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์เนื่องจากคุณเลือกบังคับ AV1 โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ซอฟต์แวร์โฮสต์หรือ GPU ของคุณไม่รองรับการเข้ารหัส AV1</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์เนื่องจากคุณเลือกบังคับ HEVC โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการเข้ารหัส HEVC</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์เนื่องจากคุณเลือกบังคับ H.264 โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>พีซีโฮสต์และพีซีไคลเอนต์ของคุณไม่รองรับโคเดกวิดีโอเดียวกัน ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU ของไคลเอนต์ไม่รองรับการถอดรหัส H.264 ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>โคเดก H.264 ไม่รองรับ HDR</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์เนื่องจากคุณเลือกบังคับ HDR โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส AV1 Main10 สำหรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส HEVC Main10 สำหรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส HEVC หรือ AV1 แบบ 10 บิตสำหรับการสตรีม HDR</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>พีซีโฮสต์และพีซีไคลเอนต์ของคุณไม่รองรับโคเดกวิดีโอ HDR เดียวกัน</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการสตรีม YUV 4:4:4</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>พีซีโฮสต์ของคุณไม่รองรับการสตรีม YUV 4:4:4 สำหรับโคเดกวิดีโอที่เลือก</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>กำลังใช้การถอดรหัสด้วยซอฟต์แวร์เนื่องจากคุณเลือกบังคับ YUV 4:4:4 โดยไม่มี GPU รองรับ ซึ่งอาจทำให้ประสิทธิภาพการสตรีมไม่ดี</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัส YUV 4:4:4 สำหรับโคเดกวิดีโอที่เลือก</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>การสตรีม 4K ต้องใช้ GeForce Experience 3.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>อุปกรณ์เสียงปัจจุบันไม่รองรับการตั้งค่าเสียงรอบทิศทางที่คุณเลือก</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>เปิดอุปกรณ์เสียงไม่สำเร็จ จะไม่มีเสียงระหว่างเซสชันนี้</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>เกมแพดที่เชื่อมต่ออยู่ไม่มีการแมปและจะใช้งานไม่ได้ ไปที่วิธีใช้ของ Corvantis เพื่อแก้ไขปัญหานี้</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU ของพีซีโฮสต์ไม่รองรับการสตรีมวิดีโอความละเอียดเกิน 4K</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>โคเดก H.264 ไม่รองรับวิดีโอความละเอียดเกิน 4K</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>โคเดกที่คุณเลือกและการตั้งค่าบังคับถอดรหัสด้วยฮาร์ดแวร์เข้ากันไม่ได้ GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัสโคเดกที่คุณเลือก</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>ไม่สามารถบังคับถอดรหัสด้วยฮาร์ดแวร์ตามที่คุณเลือกได้ เนื่องจาก GPU ของพีซีเครื่องนี้ไม่รองรับการถอดรหัสด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>เลือกการสั่น DualSense จริงไว้ แต่ยังไม่พบ endpoint เสียงสี่ช่องของ DualSense ผ่าน USB ที่ใช้งานอยู่ Corvantis จะตรวจสอบต่อไประหว่างสตรีมนี้</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>กำลังตรวจสอบ</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>บิตเรต: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>โฮสต์ส่งคืนข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>กำลังตรวจสอบการแชร์ไฟล์ของโฮสต์...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>การแชร์ไฟล์ของโฮสต์ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>กำลังเตรียมไฟล์ของโฮสต์...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>การแชร์ไฟล์ของโฮสต์ไม่พร้อมใช้งาน กำลังลองใหม่...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> กำลังลองใหม่...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>กำลังเตรียม</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ของโฮสต์ได้</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ไฟล์ของโฮสต์พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>ไฟล์ของโฮสต์พร้อมแล้ว แต่โฟลเดอร์ไม่เปิดขึ้น ตรวจสอบ %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>ไม่สามารถเริ่มต้นตัวถอดรหัสวิดีโอได้ โปรดตรวจสอบการตั้งค่าการสตรีมแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>การเชื่อมต่อขาดหาย กำลังเชื่อมต่อใหม่... (%1 วิ)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>เชื่อมต่อใหม่แล้ว</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>พีซีโฮสต์รายงานข้อผิดพลาดร้ายแรงในการเข้ารหัสวิดีโอ</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>ลองปิดโหมด HDR เปลี่ยนความละเอียดการสตรีม หรือเปลี่ยนความละเอียดจอของพีซีโฮสต์</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>เกิดข้อผิดพลาดบางอย่างบนพีซีโฮสต์ขณะเริ่มการสตรีม</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>ตรวจสอบว่าไม่มีเนื้อหาที่ป้องกันด้วย DRM เปิดอยู่บนพีซีโฮสต์ หรือลองรีสตาร์ทพีซีโฮสต์</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>การเชื่อมต่อเครือข่ายของคุณทำงานได้ไม่ดี ลดการตั้งค่าบิตเรตวิดีโอหรือลองใช้การเชื่อมต่อที่เร็วขึ้น</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>ไม่ได้รับวิดีโอจากโฮสต์</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ตรวจสอบไฟร์วอลล์และกฎการส่งต่อพอร์ตสำหรับพอร์ต: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>การเชื่อมต่อถูกตัด</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>รหัสข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>กำลังสแกน</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>ไม่มีอุปกรณ์ที่แชร์</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>พร้อมใช้งาน %1 รายการ</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>มีอุปกรณ์ USB อื่นกำลังถูกส่งต่ออยู่แล้ว</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>ไม่สามารถส่งต่ออุปกรณ์ USB นี้ได้</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>การส่งต่อ USB ไม่พร้อมใช้งานสำหรับโฮสต์นี้</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>กำลังตรวจสอบการรองรับการส่งต่อ USB ของโฮสต์</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>กำลังเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>อัปเดต Duduveri เพื่อใช้การตั้งค่าการส่งต่อ USB อัตโนมัติ</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>เปิดใช้การส่งต่อ USB ในการตั้งค่า Duduveri แล้วรีสตาร์ทโฮสต์</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>การส่งต่อ USB ของโฮสต์ไม่พร้อมใช้งาน ตรวจสอบไดรเวอร์และการตั้งค่า</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>ไม่สามารถตรวจสอบการส่งต่อ USB ของโฮสต์ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>เชื่อมต่ออุโมงค์ USB แล้ว ตรวจสอบว่าอุปกรณ์พร้อมใช้งานบนโฮสต์</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>กำลังปล่อย</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 ไม่ได้ทำงานบนโฮสต์อีกต่อไป</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>เริ่มใหม่อีกครั้งจากรายการแอปของโฮสต์เพื่อสตรีมต่อ</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>กำลังรีเฟรช</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>กำลังรีเฟรชไฟล์ของโฮสต์...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>ปิดสำหรับสตรีมนี้</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>ไมโครโฟนปิดอยู่สำหรับสตรีมนี้ เปิด &quot;เปิดการสตรีมไมโครโฟน&quot; ในการตั้งค่า แล้วเริ่มสตรีมใหม่</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>ไม่สามารถเริ่มไมโครโฟนได้</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>ไฟล์การตั้งค่า %1: %2 และไม่สามารถเก็บสำเนาไว้ก่อนเขียนทับได้</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>ไฟล์การตั้งค่า %1: %2 เก็บสำเนาของไฟล์เดิมไว้เป็น %3</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>มีใบรับรองหรือคีย์ของไคลเอนต์ที่อ่านไม่ได้</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>ถูกตัดขาดกลางรายการโฮสต์</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>อ่านได้ไม่ครบถ้วน</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>มีโฮสต์ &quot;%1&quot; ที่ไม่มี uuid ซึ่งไม่อาจระบุได้ว่าตรงกับโฮสต์ใด จึงถูกละไว้ โปรดจับคู่โฮสต์นั้นอีกครั้ง</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>มีโฮสต์รายการที่สองที่มี uuid %1 จึงถูกละไว้</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>มีใบรับรองของโฮสต์ &quot;%1&quot; ที่อ่านไม่ได้ โปรดจับคู่โฮสต์นั้นอีกครั้ง</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>แยกวิเคราะห์ไม่ได้</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>มีข้อมูลสำรองของรายการโฮสต์ที่เสียหายซึ่งทำใบรับรองของโฮสต์ &quot;%1&quot; หาย ได้เก็บใบรับรองจากรายการไว้</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>การสตรีม</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>การตั้งค่าการแสดงผล</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>การตั้งค่าเสียง</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>การตั้งค่าโฮสต์</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>การตั้งค่าอินพุต</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>การตั้งค่าเกมแพด</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>การตั้งค่าอุปกรณ์ต่อพ่วง</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>ความเข้ากันได้และการวินิจฉัย</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>อินเทอร์เฟซ</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>ระบบนิเวศ Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>กำลังกลับสู่ %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>กำลังเริ่ม %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>เริ่ม %1 ไม่สำเร็จ: ข้อผิดพลาด %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ตรวจสอบไฟร์วอลล์และกฎการส่งต่อพอร์ตสำหรับพอร์ต: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>การเชื่อมต่ออินเทอร์เน็ตของพีซีเครื่องนี้กำลังบล็อก Corvantis การสตรีมผ่านอินเทอร์เน็ตอาจใช้ไม่ได้ขณะเชื่อมต่อกับเครือข่ายนี้</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>เคล็ดลับ:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>กด %1 เพื่อตัดการเชื่อมต่อเซสชัน</translation>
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
        <translation>การส่งต่อ USB ต้องใช้ Windows</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>การกำหนดค่าอุโมงค์ USB ไม่สมบูรณ์</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>อุโมงค์ USB ทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>จับคู่กับโฮสต์นี้ก่อนส่งต่ออุปกรณ์ USB</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>ใบรับรองของโฮสต์ถูกปฏิเสธ: ใบรับรองไม่ตรงตามที่คาดไว้</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>ใบรับรองของโฮสต์ถูกปฏิเสธ: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>โฮสต์ส่งการตอบกลับของอุโมงค์ USB ที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>โฮสต์ไม่สามารถเริ่มการส่งต่อ USB ได้</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>โฮสต์ไม่สามารถเริ่มการส่งต่อ USB ได้: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>อุโมงค์ USB ปิดลงก่อนที่การเชื่อมต่อจะพร้อม</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>การเชื่อมต่อกับบริการ USB ในเครื่องล้มเหลว: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>การเชื่อมต่อกับโฮสต์ขาดหาย: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>การเชื่อมต่ออุโมงค์ USB หมดเวลา</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>ไม่ได้ติดตั้ง usbipd-win</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state ล้มเหลว (exit %1) ต้องใช้ usbipd-win 2.2.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>ไม่สามารถแยกวิเคราะห์ผลลัพธ์ของ usbipd state ได้</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>ไม่สามารถเริ่ม usbipd ได้ ต้องใช้ usbipd-win 2.2.0 ขึ้นไป</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>ส่งคำขอแชร์แล้ว กำลังรีเฟรชรายการอุปกรณ์…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>ส่งคำขอหยุดแชร์แล้ว กำลังรีเฟรชรายการอุปกรณ์…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>การยกระดับสิทธิ์ถูกยกเลิกหรือล้มเหลว</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>แชร์อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>อุปกรณ์เปลี่ยนไป — ปล่อยแล้วแชร์ใหม่</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>ไม่รองรับ</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>แชร์แล้ว</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>ไม่ได้แชร์</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>ระหว่างสตรีม ให้เปิดอุปกรณ์ USB ในโอเวอร์เลย์และเลือกอุปกรณ์นี้เพื่อเปิดใช้การส่งต่อ</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>หากแชร์สำเร็จ ให้เปิดอุปกรณ์ USB ในโอเวอร์เลย์และเลือกอุปกรณ์นี้เพื่อเปิดใช้การส่งต่อ</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>อุปกรณ์ที่แชร์จะถูกบริการส่งต่อยึดไว้และใช้งานบนคอมพิวเตอร์เครื่องนี้ไม่ได้</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>หากต้องการคืนอุปกรณ์ระหว่างสตรีม ให้ปล่อยจากเมนูอุปกรณ์ USB ในโอเวอร์เลย์ของสตรีม หรือสิ้นสุดการสตรีม Corvantis จะจดจำการแชร์ไว้และไม่ต้องยืนยันจากผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>หยุดแชร์เพื่อคืนอุปกรณ์ให้เครื่องนี้ การแชร์จะยึดอุปกรณ์และขอการยืนยันจากผู้ดูแลระบบ และจะจดจำการอนุญาตไว้ไม่กี่นาที</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>หยุดแชร์เพื่อคืนอุปกรณ์ การแชร์ต้องได้รับการยืนยันจากผู้ดูแลระบบหนึ่งครั้งต่ออุปกรณ์</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>ไม่พบอุปกรณ์ USB</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>หยุดแชร์</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>บริการ usbipd ไม่ทำงาน เริ่มบริการแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>ไดรเวอร์การส่งต่อ USB ไม่ทำงาน เริ่ม VBoxUSBMon ในฐานะผู้ดูแลระบบ หรือรีสตาร์ท Windows</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>ไม่สามารถตรวจสอบบริการและไดรเวอร์ USB ในเครื่องได้ ตรวจสอบการติดตั้ง usbipd-win</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>เข้าร่วมกลุ่มแชตชุมชนของเรา</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>เพิ่มพีซีด้วยตนเอง</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>มีอัปเดตสำหรับ Corvantis: เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>กำลังเตรียมอัปเดต...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>การตั้งค่าการแสดงผล</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อเล็กสุด</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>ขยายใหญ่สุด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Corvantis เวอร์ชันนี้ไม่ได้ปรับให้เหมาะกับพีซีของคุณ โปรดดาวน์โหลด Corvantis เวอร์ชัน &apos;%1&apos; เพื่อประสิทธิภาพการสตรีมที่ดีที่สุด</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis ไม่พบตัวถอดรหัสวิดีโอที่เร่งด้วยฮาร์ดแวร์ที่ใช้งานได้ ประสิทธิภาพการสตรีมอาจลดลงอย่างมากในการกำหนดค่านี้</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>คลิกปุ่มวิธีใช้เพื่อดูข้อมูลเพิ่มเติมเกี่ยวกับการแก้ปัญหานี้</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>การเร่งด้วยฮาร์ดแวร์ใช้ไม่ได้บน XWayland การใช้ XWayland ต่ออาจทำให้ประสิทธิภาพการสตรีมไม่ดี ลองเรียกใช้ด้วย QT_QPA_PLATFORM=wayland หรือเปลี่ยนไปใช้ X11</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>คลิกปุ่มวิธีใช้เพื่อดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis ตรวจพบเกมแพดที่ไม่มีการแมป:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>คลิกปุ่มวิธีใช้เพื่อดูข้อมูลเกี่ยวกับวิธีแมปเกมแพดของคุณ</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>ต้องการออกใช่หรือไม่</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>ป้อนที่อยู่ IP ของพีซีโฮสต์ของคุณ:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>ยังไม่มีพีซีโฮสต์ของตัวเองใช่ไหม</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 ให้เช่าโฮสต์บนคลาวด์ที่พร้อมสตรีม</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>ดูข้อมูลเพิ่มเติม</translation>
    </message>
</context>
</TS>
