<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ku" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>پشکنین بۆ نوێکارییەکان...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>نەتوانرا بۆ نوێکاری بپشکنرێت.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>نوێکاری بەردەستە: وەشانی %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>تۆ نوێترین وەشان بەکاردەهێنیت.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>دەربارە</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>کۆمەڵگەی سەرچاوە کراوەی Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen کۆمەڵگەیەکی گەورەی بەکارهێنەرانی کۆکردووەتەوە و گفتوگۆیەکی قووڵی لەگەڵ زۆرێکیان پاراستووە. بە ڕێنمایی ئەم ڕاوبۆچوونە فراوانەی جیهانی ڕاستەقینە، کۆمەڵگەکە تێگەیشتنێکی ڕێکخراوی بۆ تۆڕ و ستریمکردن دروستکردووە، لەگەڵ چارەسەرێکی تەواو بۆ ڤیدیۆ، دەنگ، دەستلێدان، کۆنتڕۆڵەر، تۆڕ و بەکارهێنانی چەند ئامێر کە بەردەوام باشتر دەکرێت. ئەم ژینگەیە کۆمپیوتەری مێز، ئامێری دەستی Android و Windows، تەلەفزیۆن و سندووقی وەرگر، پڕۆجێکتەر، ئامێری VR و زیاتر دەگرێتەوە، و ئامانجی ئەزموونێکی ستریمی جوانتر و بێ سازش بۆ یاری، میدیا، داهێنان و هاوکاریی دوورە.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>وەشانی %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>پشکنین بۆ نوێکاری</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>پشکنین...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>ئێستا بپشکنە</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ماڵپەڕ</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>کەناڵی ڤیدیۆ</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>گرووپی چات</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>ناردنی کێشە</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>ئاگاداریی یاسایی</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>ڕێککەوتنی مۆڵەت</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>ئاگاداریی لایەنی سێیەم</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>ئەم بەرهەمە usbipkit (%1) بەکاردەهێنێت، کە لەژێر مۆڵەتی LGPLv3دایە.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>پڕۆژە</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>ڕاژەکار</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri ڕاژەکاری سەرەکیی ستریمی ژینگەی Harrowfen ـە و لەسەر ئەو ئامێرەی کۆنتڕۆڵ دەکرێت دادەمەزرێت. کڵاینتەکانی Harrowfen بە جۆرەها ئامێرەوە دەبەستێتەوە بۆ پێشکەشکردنی توانای ستریمی بەهێزتر بۆ یاری، داهێنان، میدیا، کۆنتڕۆڵی دوور و زیاتر.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>ئێستا سەردان بکە</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>داگرتن</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>وێنە و ستریم</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>تەکنەلۆژیای گرتنی ناوخۆیی</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC ی پێشخراو</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>کۆدکردنی AMD ی پێشخراو</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>کۆدکردنی پارچەپارچە</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>دۆخی دواکەوتنی کەم</translation>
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
        <translation>هاتنەناوە و کارلێک</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>دەستلێدانی ڕەسەن</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>قەڵەمی ڕەسەن</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>تاچپادی ورد</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>مشکی مەجازی</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>کۆنتڕۆڵەری DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>لەرینەوەی HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>سوپەر لیست</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>دەنگ و هاوکاری</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>دەنگی نوقمکەر</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>لەرینەوەی دەنگی</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>مایکرۆفۆنی دوور</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>هاوکاتکردنی کلیپبۆرد</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>هاوبەشکردنی بوخچە</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>کڵاینتەکان</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>بەرنامەکانی کڵاینت وەک کۆنتڕۆڵەر بۆ ڕاژەکاری ستریم کاردەکەن.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>بەستەرە هاوڕێکان</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>کڵاینتێکی Android کە لەلایەن کۆمەڵگەوە پێشخراوە، بە ڕوانگەیەکی جیاواز بۆ هاتنەناوەی مۆبایل، پشتگیریی کۆنتڕۆڵەر و تایبەتمەندییەکانی ڕووکار.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>یەکەم کڵاینتی Corvantis کە بۆ HarmonyOS NEXT دروستکراوە، پێشەنگی Corvantis لەسەر HarmonyOS و گونجاو لەگەڵ ژینگەی Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>ئامرازێکی تۆڕی مەجازی کە کڵاینتەکانی Corvantis بە ڕاژەکارەکانی Duduveri دەبەستێتەوە لە ڕێگەی ئینتەرنێتی گشتییەوە کاتێک لەسەر هەمان LAN نین.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>هیچ وێبگەڕێکی دەرەکی بەردەست نییە.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>تۆڕی ناوخۆیی</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>تۆڕی دوور</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>دەستی</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>تۆڕی IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>تۆڕی تر</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>خۆکار (بنەڕەت)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>هەڵبژاردنی خۆکار لەگەڵ جێگرەوە</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>کردنەوەی ڕاستەوخۆ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>چالاک</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>شاراوە</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>درێژەدان بە یاری</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>کردنەوەی یاری</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>داخستنی یاری</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>کردنەوەی ڕاستەوخۆ</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>ئەم ئەپە ڕاستەوخۆ بکەرەوە کاتێک هۆستەکە هەڵدەبژێردرێت، بەبێ تێپەڕین بە تۆڕی هەڵبژاردنی ئەپەکان.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>شاردنەوەی یاری</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>ئەم یارییە لە تۆڕی ئەپەکان بشارەوە. بۆ بینینی یارییە شاراوەکان، کرتەی ڕاست لەسەر هۆستەکە بکە و %1 هەڵبژێرە.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>درێژەدان بە یاری</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>داخستنی یاری</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>هیچ ئەپێک نییە</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>وادیارە ئەم کۆمپیوتەرە هیچ بەرنامەیەکی نییە یان هەندێک بەرنامە شاراونەتەوە</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>ناونیشانی IP هەڵبژێرە بۆ پەیوەندیکردن بەم کۆمپیوتەرە:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>دڵنیایت دەتەوێت %1 دابخەیت؟ هەر پێشکەوتنێکی پاشەکەوتنەکراو لەدەست دەچێت.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>ڕێکخستنەکانی پیشاندەر</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>پیشاندەر هەڵبژێرە:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>بنەڕەت</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>پیشاندەری VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>دۆخی تێکەڵکردنی شاشە:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>وێنەگری</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>ئەنیمێ</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>بێ باکگراوند</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>شێوازی باکگراوند هەڵبژێرە</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>شێوازی ئەو باکگراوندە هەڕەمەکییانە هەڵبژێرە کە لەسەر لیستی کۆمپیوتەرەکان پیشان دەدرێن. دەتوانیت هەر کاتێک لە ڕێکخستنەکانی نەرمەکاڵادا بیگۆڕیت.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>دواتر بڕیار دەدەم</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>ڤیدیۆ</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>دانانی بەهای زۆر بەرز بۆ کۆمپیوتەر یان پەیوەندیی تۆڕەکەت لەوانەیە ببێتە هۆی دواکەوتن، پچڕپچڕی یان هەڵە.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>ڕەزەلووشن و FPS</translation>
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
        <translation>ڕەسەن</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>ڕەسەن (بەبێ نۆچ)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>دڵخواز</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>ڕەزەلووشنی دڵخواز بە فەرمی لەلایەن GeForce Experience ەوە پشتگیری ناکرێت، بۆیە ڕەزەلووشنی پیشاندەری هۆستەکەت دانانێت. پێویستە لە کاتی یاریدا بە دەستی دایبنێیت.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>ئەو ڕەزەلووشنانەی کڵاینت یان کۆمپیوتەری هۆست پشتگیرییان ناکات لەوانەیە ببنە هۆی هەڵەی ستریم.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>ڕەزەلووشنێکی دڵخواز بنووسە:</translation>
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
        <translation>دڵخواز (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>ڕێژەی فرەیمی دڵخواز بنووسە:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>تۆڕ و جێگیری</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>ئەم ڕێکخستنانە لەسەر ستریمی داهاتوو جێبەجێ دەبن. ڕێکخستنی بیتڕەیت و پاراستن لە لەدەستچوونی پاکێت دەتوانرێت بە جیا بەکاربهێنرێن.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>ڕێکخستنی خۆکاری بیتڕەیت (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>ڕێگە بە هۆستێکی گونجاوی Duduveri دەدات کاتێک تۆڕ قەرەباڵغە بیتڕەیتی ڤیدیۆ کەم بکاتەوە، تا سنووری خوارەوە.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>سنووری بیتڕەیتی ڤیدیۆ</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>بیتڕەیتی ڤیدیۆ</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>بەرزترین بیتڕەیتی ڤیدیۆ کە ABR لەوانەیە هەڵیبژێرێت. FEC پانتایی باندی زیادە زیاد دەکات.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>لە پەیوەندیی هێواشدا بیتڕەیت کەم بکەرەوە. بۆ باشترکردنی کوالیتیی وێنە بیتڕەیت بەرز بکەرەوە.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>بیتڕەیتی پێشنیارکراو بەپێی ڕەزەلووشن و ڕێژەی فرەیم دەگۆڕێت. نووسینی بەهایەک جێگیری دەکات.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>بەهای هەڵبژێردراوت دەمێنێتەوە کاتێک ڕەزەلووشن یان ڕێژەی فرەیم دەگۆڕێت.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>بیتڕەیتی پێشنیارکراو بەکاربهێنە (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>پاراستن لە لەدەستچوونی پاکێت (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>ڕێکخستنەکانی FEC ی هۆست بەکاردەهێنێت. هۆستێکی گونجاو پێویستە؛ ئەگەرنا ڕەفتاری بنەڕەتیی خۆی بەکاردێت.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>داوا لە هۆستێکی گونجاو دەکات ئاستی داتای یەدەگ بەپێی فیدباکی تۆڕ هەڵبژێرێت. ئەگەرنا ڕەفتاری بنەڕەتیی خۆی بەکاردێت.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>ڕێژەی جێگیری تۆ لەپێش ڕێکخستنەکانی FEC ی هۆستە. 0% FEC ناچالاک دەکات؛ بەهای بەرزتر پانتایی باندی زیاتر بە بەراورد بە داتای ڤیدیۆ زیاد دەکات. هۆستێکی گونجاو پێویستە.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>بنەڕەتی هۆست</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خۆکار</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>جێگیر</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>ڕێژەی جێگیری FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>باشترکردنەکان</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>باشترکردنی ڤیدیۆ بە AI (GPU پشتگیری ناکات)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>باشترکردنی ڤیدیۆ بە AI (تاقیکاری)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>باشترکردنی ڤیدیۆ بە AI</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>کوالیتیی ڤیدیۆ باشتر بکە بە بەکارهێنانی توانای باشترکردنی AI ی GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>ئەم تایبەتمەندییە بە کارامەیی وێنە گەورە دەکات، کەموکوڕیی پەستاندن کەم دەکاتەوە و ڕوونیی ناوەڕۆکی ستریمکراو زیاد دەکات.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>تێبینی:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>ئەگەر بەردەست بوو، دڵنیابە کە ڕێکخستنە گونجاوەکان (بۆ نموونە RTX Video enhancement) لە ڕێکخستنی درایڤەری GPU ەکەتدا چالاککراون.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>ڕێندەرکردنی HDR بەپێی ئەو GPU یەی بەکاردێت کێشەی جۆراوجۆری هەیە؛ کاری لەسەر دەکەین، بەڵام ئێستا ئامۆژگاری دەکەین بێ HDR بەکاربهێنیت.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>ئاگاداربە کە بەکارهێنانی ئەم تایبەتمەندییە لەسەر لاپتۆپێک کە بە پاتری کاردەکات لەوانەیە پاتری بە خێرایی بەتاڵ بکات.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>پێوەری ڕەزەلووشنی ستریم</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>ستریمەکە لە ڕەزەلووشنێکی نزمتر لە هەڵبژێردراو ڕێندەر دەکات و لەسەر کڵاینت گەورەی دەکاتەوە.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>بەهای جێگرەوە بۆ پەیوەندیی دوور</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>لە جیاتی بەهاکانی سەرەوە بەکاردێن کاتێک لە ڕێگەی ئینتەرنێتەوە ستریم دەکرێت.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>ڕەزەلووشنی پەیوەندیی دوور</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>ڕێژەی فرەیمی پەیوەندیی دوور</translation>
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
        <translation>ناسنامەی %1 لە دوای جووتکردنەوە گۆڕاوە: دووبارە دامەزرێنراوەتەوە، یان کۆمپیوتەرێکی تر لە ناونیشانەکەیدا وەڵام دەداتەوە. جووتکردنەوەی دووبارە متمانە بە ناسنامە نوێیەکەی دەکات.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>کۆمپیوتەری %1 جووت نەکراوە. تکایە Corvantis بکەرەوە بۆ جووتکردن پێش وەرگرتنی لیستی یارییەکان.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>پەیوەندی بە کۆمپیوتەرەوە دادەمەزرێت...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>جووتکردن... تکایە &apos;%1&apos; لەسەر %2 بنووسە.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>جووتکردن بە سەرکەوتوویی تەواو بوو</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 پێشتر جووت کراوە</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>پەیوەندیکردن بە %1 سەرکەوتوو نەبوو</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>کۆمپیوتەری %1 جووت نەکراوە. تکایە Corvantis بکەرەوە بۆ جووتکردن پێش ستریمکردن.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>پەیوەندیکردن بە %1 سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>داخستنی ئەپ سەرکەوتوو نەبوو، هۆکار: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>پەیوەندی بە کۆمپیوتەرەوە دادەمەزرێت...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>ئەپ دادەخرێت...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>کۆمپیوتەری %1 جووت نەکراوە. تکایە Corvantis بکەرەوە بۆ جووتکردن پێش ستریمکردن.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>پەیوەندیکردن بە %1 سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>داخستنی ئەپ سەرکەوتوو نەبوو، هۆکار: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>بەرنامەی %1 نەدۆزرایەوە</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>پەیوەندی بە کۆمپیوتەرەوە دادەمەزرێت...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>لیستی ئەپەکان بار دەکرێت...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>دڵنیایت دەتەوێت %1 دابخەیت؟ هەر پێشکەوتنێکی پاشەکەوتنەکراو لەدەست دەچێت.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>ئاگاداریی سەرچاوە کراوە و گونجاوی</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>دەزانین سەرچاوەی کراوە ئاسان نییە. هەر تایبەتمەندییەک، هەر تاقیکردنەوەیەک، هەر وەڵامێک و هەر نوێکارییەکی چاککردنەوە کات و ماندووبوونی خەڵکی ڕاستەقینەی تێدەچێت. Harrowfen پەیڕەوی GPLv3 دەکات بۆ ئەوەی هەموو بەکارهێنەرێک بتوانێت سەرچاوەکە وەربگرێت، نەرمەکاڵاکە تێبگات، بە ئازادی بیگۆڕێت و ئەم ئازادییانە بگوازێتەوە.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>ئازادی و بەرپرسیارێتی</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>ئاگادارییەکانی مافی لەبەرگرتنەوە و مۆڵەتی ڕەسەن بپارێزە.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>بە ڕوونی بڵێ چیت گۆڕیوە.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>کاتێک وەشانی گۆڕدراو یان بایناری بڵاودەکەیتەوە، سەرچاوەی پەیوەندیدار دابین بکە وەک GPLv3 داوای دەکات.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>مەرجی زیادە دامەنێ کە بەکارهێنان، خوێندنەوە، گۆڕین یان دووبارە بڵاوکردنەوە لە قۆناغەکانی دواتردا سنووردار بکات.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>پشتگیریی پێشێلکاری ناکەین</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>بۆ ئەو نەرمەکاڵایەی پشتڕاستکراوەتەوە کە GPL پێشێل دەکات و بڵاوکەرەوەکانی ڕەتی دەکەنەوە پێشێلکارییەکە ڕاست بکەنەوە، Harrowfen هیچ کاری گونجاندنی تایبەت، پێشنیار، بانگەشە یان پێکەوە پاکێجکردن دابین ناکات.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>مەبەست دروستکردنی ناکۆکی نییە. ئەمە کاری بەشداربووان و مافی هەموو بەکارهێنەرێک بۆ وەرگرتن، پشکنین و گۆڕینی سەرچاوە دەپارێزێت.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>ئەگەر ڕێپێدان، بەردەستبوونی سەرچاوە یان دۆخی مۆڵەتی پڕۆژەیەک هێشتا نەتوانرێت پشتڕاست بکرێتەوە، کۆمەڵگەکە وریا دەبێت و پێشوازی لە ڕوونکردنەوەی گەشەپێدەرانی دەکات. بەبێ بەڵگە هیچ پڕۆژەیەک بە پێشێلکار ناو نابەین.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>ڕێککەوتنی کۆمەڵگە</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>لە شوێنەکانی کۆمەڵگەی Harrowfen، بەکارهێنانی ئەم نەرمەکاڵایە بۆ چالاکیی نایاسایی، فێڵکردن لە یاری، گەشەپێدان یان بڵاوکردنەوەی فێڵ، یان هەر ڕەفتارێک کە مافی کەسانی تر پێشێل بکات قەدەغەیە و پشتگیریی کۆمەڵگە وەرناگرێت.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>ڕێز لە مۆڵەتەکانی سەرچاوە کراوە و مافی لەبەرگرتنەوەی نووسەرە ڕەسەنەکان بگرە.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>نەرمەکاڵایەک کە پێشێلکاریی مۆڵەتی چارەسەرنەکراوی پشتڕاستکراوەتەوە لە کۆمەڵگەدا بانگەشەی بۆ مەکە.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>کاتێک نەرمەکاڵا هاوبەش دەکەیت، هەرچەندە بکرێت سەرچاوەی پڕۆژە و زانیاریی مۆڵەتەکەی لەگەڵ دابنێ.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>جێگرەوەی ڕاستەقینەی ئازاد و سەرچاوە کراوە بەکاربهێنە، باشتریان بکە و بەشداریی تێدا بکە.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>ئەگەر دۆخی مۆڵەتی بەرنامەیەک ڕوون نەبوو، پێش بانگەشەکردن بۆی لە کۆمەڵگە بپرسە.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>تێبینیی کۆتایی</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>ئازادیی نەرمەکاڵا خۆی ناپارێزێت. بە سووربوونی هەموو گەشەپێدەرێک و هەڵبژاردنی هەموو بەکارهێنەرێک بۆ ڕێزگرتن و پاراستنی دەژی. سوپاس بۆ یارمەتیدانت لە هێشتنەوەی کۆمەڵگەی سەرچاوە کراوە بە ئازاد، شەفاف و بەخێرهاتنکەر، و بۆ ڕێزگرتنت لەو کەسانەی دروستی دەکەن.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— چاودێرانی کۆمەڵگەی سەرچاوە کراوەی Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; ناونیشانی هۆست نییە.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>ئەم هۆستە چیتر ناسراو نییە.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>نەزانراو</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>سەرهێڵ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>جووتکراو</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>جووتنەکراو</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>ڕاپۆرت نەکراوە</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>ناو: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>دۆخ: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>ناونیشانی چالاک: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>ناوی جووتکردن: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>ناونیشانی ناوخۆیی: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>ناونیشانی دوور: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>ناونیشانی IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>ناونیشانی دەستی: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>ناونیشانی MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>دۆخی جووتکردن: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ناسنامەی یاریی کارپێکراو: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>پۆرتی HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>باشە</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بەڵێ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نەخێر</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>یارمەتی</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>پیشاندەر</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>دۆخی پیشاندان</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>شاشەی تەواو بەگشتی باشترین کارایی دەدات، بەڵام پەنجەرەی بێ چوارچێوە لەوانەیە باشتر کاربکات لەگەڵ تایبەتمەندییەکانی وەک macOS Spaces، Alt+Tab، ئامرازەکانی وێنەگرتنی شاشە، ئۆڤەرلەی سەر شاشە و هتد.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>شاشەی تەواو</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>پەنجەرەی بێ چوارچێوە</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>پەنجەرە</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>ڕاکێشانی وێنە</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>ڕێژەی پانی و درێژیی کڵاینت و کۆمپیوتەری هۆست هەردووکیان پشتگوێ دەخات، کە پێویستە بۆ پیشاندانی سیگناڵی 3D ی Half-SBS (Side-By-Side) لەسەر ئامێرەکانی AR/XR کە تەنها پشتگیریی Full-SBS دەکەن (بەزۆری 1920x1080 بۆ هەر چاوێک، واتە ڕەزەلووشنی گشتی 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>ناچالاککردنی V-Sync ڕێگە بە دواکەوتنی ڕێندەری کەمتر لە فرەیمێک دەدات، بەڵام لەوانەیە دڕانی وێنە دیار بێت</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>ڕێکخستنی فرەیم</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>ڕێکخستنی فرەیم پچڕپچڕیی بچووک کەم دەکاتەوە بە دواخستنی ئەو فرەیمانەی زوو دەگەن</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>V-Sync چالاک بکە بۆ بەکارهێنانی ڕێکخستنی فرەیم.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>چالاککردنی HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ستریمەکە توانای HDR ی دەبێت، بەڵام هەندێک یاری لەوانەیە پێویستیان بە شاشەیەکی HDR بێت لەسەر کۆمپیوتەری هۆست بۆ چالاککردنی دۆخی HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>ستریمی HDR لەسەر ئەم کۆمپیوتەرە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>فۆرماتی HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) فۆرماتی ستانداردی HDR ـە. HLG گونجاویی باشتر لەگەڵ پیشاندەرەکانی SDR دەدات کاتێک HDR لەسەر هۆست چالاک نییە.</translation>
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
        <translation>کڵاینتی مێزی فرە-پلاتفۆرمی Harrowfen بۆ Windows، Linux، macOS و Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>کڵاینتی Android ی Harrowfen بۆ مۆبایل، تابلێت، تەلەفزیۆن، یەکەی سەرەکیی ئۆتۆمبێل و ئامێرەکانی Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>کڵاینتی ڕەسەنی HarmonyOS NEXT ی Harrowfen بۆ مۆبایل، تابلێت و ئامێرەکانی 2-لە-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>کڵاینتی Quillmere بۆ iPhone و iPad، ئاراستەکراو بۆ دەستلێدان و گونجاو بۆ کۆنتڕۆڵەر</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>کڵاینتی ڕەسەنی macOS ی Harrowfen بە ڕێڕەوی پێشخراوی HDR، دەنگ، کلیپبۆرد و هاتنەناوە</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>مۆبایلی Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>تابلێتی Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / سندووقی تەلەفزیۆن</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>یەکەی سەرەکیی ئۆتۆمبێلی Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>مۆبایلی HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>تابلێتی HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-لە-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR ی پێشکەوتوو</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>بیتڕەیتی زیرەک</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>هاوکاریی مێز</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>لەرینەوەی DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>هاوکاتکردنی وردی فرەیم</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>لەرینەوەی دەنگی</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>سوپەر لیست</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>دەستلێدانی ڕەسەن</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>قەڵەمی ڕەسەن</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>مایکرۆفۆنی دوور</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>نیشانەگرتن بە جایرۆ</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>ڕووکاری ئاراستەکراو بۆ دەستلێدان</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>گونجاو بۆ کۆنتڕۆڵەر</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>ویجێتەکانی ناو ستریم</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>باشترکردنی وێنە</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>دەنگی نوقمکەر</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>هاوکاتکردنی کلیپبۆرد</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>هاتنەناوەی دواکەوتنی کەم</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>ئێستا سەردان بکە</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>داگرتن</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>پلاتفۆرمە پشتگیریکراوەکان</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>توانا دیارەکان</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>بەستەرە فەرمییەکان</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>دەربارەی کۆمەڵگەی سەرچاوە کراوەی Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>لەسەر بنەمای</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>بۆ تێکەڵکردنی ستریمی دواکەوتنی کەم، هاوکاتکردنی ورد و پیشاندانی گشتگیری HDR.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>پێکەوە بەستنی</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>لە یەک ڕێڕەوی هاتنەناوەدا بۆ یاری، داهێنان و کۆنتڕۆڵی دوور.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>کۆکردنەوەی</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>بۆ فراوانکردنی ستریم لە کات بەسەربردنەوە بۆ داهێنان و هاوکاری.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>فایلەکانی هۆست لە Explorer دا ئامادەن.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>فایلەکانی هۆست بۆ ئەم دانیشتنە مۆنت نەکراون.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>نەتوانرا فایلەکانی هۆست لە Explorer دا بکرێنەوە.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>توانای نەخشەکردنی فایل بەردەست نییە</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>ناسنامەی بڕگەی VFS ی نەخشەکردنی فایل نادروستە: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>فایلەکانی هۆست ئامادەن.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>فایلەکانی هۆست ئامادەن. هەندێک بڕگەی گەورە یان قووڵ پشتگوێ خران.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>فایلەکانی هۆست لە Explorer دا ئامادەن. هەندێک بڕگەی گەورە یان قووڵ پشتگوێ خران.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>فایلەکانی هۆست بەردەست نین.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>نەتوانرا کۆپیی ناوخۆیی فایلەکانی هۆست نوێ بکرێتەوە.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>نەتوانرا کۆپیی ناوخۆیی فایلەکانی هۆست دروست بکرێت.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>نەتوانرا فایلەکانی هۆست کۆپی بکرێن.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>نەتوانرا لە فایلی ناوخۆیی بنووسرێت: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>وێبگەڕی فایلەکانی هۆست کە لەناو Corvantis دایە هێشتا بەردەست نییە.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>بەبێ دانیشتنێکی چالاک لەگەڵ هۆست ناتوانرێت فایلەکانی هۆست مۆنت بکرێن.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>ناتوانرێت فایلەکانی هۆست مۆنت بکرێن چونکە درەختی فایلە دوورەکان بەردەست نییە.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>هیچ دابینکەرێکی مۆنتکردنی فایلەکانی هۆست بەردەست نییە.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>کڵاینتی پرۆتۆکۆڵی نەخشەکێشانی فایل بەردەست نییە</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>بوخچەی هاوبەشکراو نەدۆزرایەوە</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>بڕگەی دوور نەدۆزرایەوە</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>ناتوانرێت بوخچە بۆ خوێندنەوە بکرێتەوە</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>دەسکی خوێندنەوە کراوە نییە</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>ناتوانرێت بوخچە بخوێنرێتەوە</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>بوخچەی فایلەکانی هۆست نەتوانرا بکرێتەوە.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>وەڵامی توانا JSON ی دروست نەبوو: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>ناونیشانی هۆست، پۆرتی HTTPS، بڕوانامە یان UUID نییە</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>کات تەواو بوو لە کاتی وەرگرتنی توانای نەخشەکردنی فایل</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>وەڵامی توانای نەخشەکردنی فایل زۆر گەورەیە</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>بڕوانامەی هۆستی نەخشەکردنی فایل ناگونجێت</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>ئاڕاستەکردنەوەی توانای نەخشەکردنی فایل ڕێگەپێدراو نییە</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>داواکاریی توانا بە HTTP %1 سەرکەوتوو نەبوو: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>بەرزکردنەوەی WebSocket ی نەخشەکردنی فایل ڕەتکرایەوە: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>سەرپەڕەی accept ی WebSocket ی نەخشەکردنی فایل نادروستە</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>وەڵامی بەرزکردنەوەی WebSocket ی نەخشەکردنی فایل زۆر گەورەیە</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>کات تەواو بوو لە چاوەڕوانیی بەرزکردنەوەی WebSocket ی نەخشەکردنی فایل</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>توانای نەخشەکردنی فایل بەردەست نییە: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>URL ی دانیشتنی نەخشەکردنی فایل نادروستە</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>کات تەواو بوو لە کاتی کردنەوەی پەیوەندیی TLS ی نەخشەکردنی فایل</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>نووسینی داواکاریی بەرزکردنەوەی WebSocket ی نەخشەکردنی فایل سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>دانیشتنی WebSocket ی نەخشەکردنی فایل پەیوەست نییە</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>نووسینی نامەی WebSocket ی نەخشەکردنی فایل سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>RPC یەکی نەخشەکردنی فایل پێشتر لە کاردایە</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ناسنامەی وەڵامی RPC ی نەخشەکردنی فایل لەگەڵ داواکارییەکە ناگونجێت</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>وەڵامی RPC ی نەخشەکردنی فایلی چاوەڕواننەکراو: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC ی نەخشەکردنی فایل هەڵەی گەڕاندەوە</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>ئاڵاکانی فرەیمی WebSocket پشتگیری ناکرێن</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>فرەیمێکی WebSocket ی ماسککراو لە هۆستەوە وەرگیرا</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>opcode ی WebSocket ی چاوەڕواننەکراو %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>درێژیی فرەیمی WebSocket نادروستە</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>فرەیمی WebSocket زۆر گەورەیە</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>فرەیمی کۆنتڕۆڵی WebSocket نادروستە</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket لەلایەن هۆستەوە داخرا</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>نامەی WebSocket زۆر گەورەیە</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>فرەیمی دەقی WebSocket ی چاوەڕواننەکراو</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>فرەیمی continuation ی WebSocket ی چاوەڕواننەکراو</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>دەقی WebSocket UTF-8 ی دروست نەبوو</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>کات تەواو بوو لە چاوەڕوانیی فرەیمی WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>نووسینی pong ی WebSocket سەرکەوتوو نەبوو</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>وەڵامی WebSocket JSON ی دروست نەبوو: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>وەڵامی smoke ی نەخشەکردنی فایلی چاوەڕواننەکراو: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>هیچ بوخچەیەکی هۆست هاوبەش نەکراوە. لەسەر کۆمپیوتەری هۆست، کرتەی ڕاست لەسەر بوخچەیەک بکە و لەگەڵ Corvantis هاوبەشی بکە.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>هاوبەشکردنی فایلی هۆست چالاکە بەڵام هێشتا ئامادە نییە.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>هاوبەشکردنی فایلی هۆست چاوەڕوانی نیشانەی دانیشتنە. دوای کەمێک دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>هاوبەش نەکراو</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>نەتوانرا هاوبەشکردنی فایلی هۆست بپشکنرێت: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>دەستپێکردن</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>دووبارە هەوڵدانەوە</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>ئامادە</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>فایلەکانی هۆست ئامادەن. بوخچە هاوبەشکراوەکان لەم دانیشتنەدا تەنها بۆ خوێندنەوەن.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>فایلەکانی هۆست نەتوانران بکرێنەوە.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>نەتوانرا پەیوەندی بە فایلەکانی هۆستەوە بکرێت: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>نەتوانرا ڕەگی فایلەکانی هۆست لیست بکرێت: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>نەتوانرا فایلەکانی هۆست ئامادە بکرێن.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کراوەتەوە</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>فایلەکانی هۆست ئامادەن.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>بەردەست نییە</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>ئەم هۆستە هاوبەشکردنی فایل پێشکەش ناکات.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>تەختەکلیلی سەر شاشە</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>بۆشایی</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>باشە</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>پرۆفایلی ڕووناکیی HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>کۆنتڕۆڵی ئەو مێتاداتای پیشاندانە دەکات کە پیشاندەری مەجازیی Tolvane Duduveri بەکاری دەهێنێت.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR چالاکە</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>HDR چالاک بکە بۆ بەکارهێنان</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>بەکارهێنانی بنەڕەتەکانی هۆست</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>دۆزینەوەی خۆکاری پیشاندەری کڵاینت</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>دانانی ڕووناکی بە دەستی</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>هیچ بەهایەکی ڕووناکی نانێردرێت. Tolvane Duduveri بنەڕەتە ڕێکخراوەکانی خۆی بەکاردەهێنێت.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>پیشاندەری HDR لە دەستپێکی ستریمدا دەدۆزرێتەوە. دۆزینەوەی خۆکار ئێستا لەسەر Windows بەردەستە.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>بەهای ڕێکخراو بەکاربهێنە کاتێک دۆزینەوەی پیشاندەر بەردەست نییە یان مێتاداتای نادروست ڕاپۆرت دەکات.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>لووتکەی ڕووناکی</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>کەمترین ڕووناکی</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>ڕووناکیی فرەیمی تەواو</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>مەودای ڕووناکیی HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>پێوەری هەستپێکراوی PQ · نیشانەکان ڕابکێشە بۆ ڕێکخستن. شوێنەکان ئاستی سیگناڵی HDR پیشان دەدەن، نەک ڕووناکیی ڕاستەقینەی شاشە.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>سپیی SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>سنووری PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>فرەیمی تەواو</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>لووتکە</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>بەهاکان بەم ڕیزبەندییە بنووسە: کەمترین ≤ فرەیمی تەواو ≤ لووتکەی ڕووناکی.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR پشتگیری ناکرێت</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>بینینی هەموو ئەپەکان</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>دۆخی کۆمپیوتەر: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>سەرهێڵ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دەرهێڵ</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>هەڵبژاردنی IP ی پەیوەندی</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>هەستاندنی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>تاقیکردنەوەی تۆڕ</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>گۆڕینی ناوی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>سڕینەوەی کۆمپیوتەر</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>بینینی وردەکاری</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>تەنها فایلی وێنەی ناوخۆیی دەتوانرێت وەک باکگراوند بەکاربهێنرێت</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>فایلی وێنەی هەڵبژێردراو بەردەست نییە</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>فۆرماتی وێنە پشتگیری ناکرێت</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>نەتوانرا وێنەی هەڵبژێردراو دیکۆد بکرێت</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>URL ی وێنەی باکگراوند نادروستە</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>وێنەی باکگراوند لە 20 MiB گەورەترە</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>ڕاژەکاری باکگراوند وەڵامێکی بەتاڵی گەڕاندەوە</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>نەتوانرا وێنەی باکگراوند بار بکرێت. تکایە وێنەیەکی تر تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>نەتوانرا وێنەی باکگراوند دیکۆد بکرێت</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>وێنەی باکگراوند چیتر بەردەست نییە. تکایە نوێی بکەرەوە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>نەتوانرا بوخچەی هەناردەکردنی باکگراوند دروست بکرێت</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>نەتوانرا فایل بنووسرێت</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>خۆکار (پێشنیارکراو)</translation>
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
        <translation>کۆدێکی ڤیدیۆ</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>ڕێکخستنەکانی دەنگ</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>شێوەپێدانی دەنگ</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستێریۆ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>دەنگی دەوروبەر 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>دەنگی دەوروبەر 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>دەنگی دەوروبەر 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>بێدەنگکردنی بڵندگۆکانی کۆمپیوتەری هۆست لە کاتی ستریمدا</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>پێویستە هەر یارییەک کە ئێستا لە کاردایە دووبارە دەستپێبکەیتەوە بۆ ئەوەی ئەم ڕێکخستنە کاریگەر بێت</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>بێدەنگکردنی ستریمی دەنگ کاتێک Corvantis پەنجەرەی چالاک نییە</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>دەنگی Corvantis بێدەنگ دەکات کاتێک بە Alt+Tab لە ستریم دەردەچیت یان کرتە لە پەنجەرەیەکی تر دەکەیت.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>چالاککردنی ستریمی مایکرۆفۆن (تاقیکاری)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>دۆخی تێکەڵکردنی شاشە</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>کۆنتڕۆڵی پیشاندەری Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>ڕێکخستنەکانی هۆست</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>باشترکردنی ڕێکخستنەکانی یاری بۆ ستریم</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>داخستنی ئەپ لەسەر کۆمپیوتەری هۆست دوای کۆتاییهاتنی ستریم</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ئەمە ئەو ئەپ یان یارییە دادەخات کە ستریمی دەکەیت کاتێک ستریمەکە کۆتایی پێدەهێنیت. هەموو پێشکەوتنێکی پاشەکەوتنەکراو لەدەست دەدەیت!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>وێنەیەکی باکگراوند هەڵبژێرە</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>فایلی وێنە (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>ڕێکخستنەکانی نەرمەکاڵا</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خۆکار</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>دۆخی پیشاندانی پەنجەرە</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>هەڵبژێرە Corvantis چۆن بکرێتەوە کاتێک بەرنامەکە دەستپێدەکات.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>پەنجەرە</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>گەورەکراو</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>شاشەی تەواو</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>لەبیرگرتنی شوێن و قەبارەی پەنجەرە</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>شوێن و قەبارەی پێشووی پەنجەرە بگەڕێنەرەوە لە جاری داهاتوودا کە Corvantis دەستپێدەکات.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>وێنەی باکگراوند</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>ئەو باکگراوندە هەڵبژێرە کە لەسەر لیستی کۆمپیوتەرەکان و پەڕە هاوبەشەکانی بەرنامە پیشان دەدرێت.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>سەرچاوەی باکگراوند</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>وێنەگری، ئەنیمێ، API ی دڵخواز، وێنەی ناوخۆیی یان بێ باکگراوند هەڵبژێرە.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>وێنەگری (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>ئەنیمێ (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>API ی دڵخواز</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>وێنەی ناوخۆیی</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>بێ باکگراوند</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>ناڕوونیی چینی سەر باکگراوند</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>ناڕوونیی چینە تاریکەکەی سەر وێنەکانی باکگراوند ڕێکبخە. 0% وێنەکە ڕوون دەهێڵێتەوە؛ 100% بە تەواوی تاریکی دەکات.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API ی وێنەی باکگراوند</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>API یەکی وێنە یان URL ی ڕاستەوخۆی وێنەیەک بنووسە. بەتاڵ هێشتنەوەی، وێنەگری دەگەڕێنێتەوە.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>وێنەی باکگراوندی ناوخۆیی</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>وێنەیەکی JPG، PNG، WebP یان BMP هەڵبژێرە. دەتوانیت هەروەها یەک وێنە ڕابکێشیت بۆ سەر لیستی کۆمپیوتەرەکان بۆ گۆڕینی باکگراوند.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>هەڵبژاردنی وێنە</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>گەڕاندنەوەی باکگراوندی بنەڕەت</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>API ی دڵخواز و وێنەی ناوخۆیی پاک بکەرەوە، پاشان بگەڕێرەوە بۆ وێنەگری.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>گەڕاندنەوەی بنەڕەت</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>ئاگادارکردنەوە و یەکخستنەکان</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>پیشاندانی ئاگادارییەکانی کوالیتیی پەیوەندی</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>پیشاندانی ئاگادارییەکانی شێوەپێدان</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>یەکخستنی Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>دۆخی Discord ەکەت نوێ دەکاتەوە بۆ پیشاندانی ناوی ئەو یارییەی ستریمی دەکەیت.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ڕێگریکردن لە خەوتنی پیشاندەر لە کاتی ستریمدا</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ڕێگری دەکات لە دەستپێکردنی پارێزەری شاشە یان خەوتنی پیشاندەر لە کاتی ستریمدا.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>پشکنینی خۆکار بۆ نوێکاری</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>پشکنین بۆ وەشانی نوێی Corvantis کاتێک ئەپەکە دەستپێدەکات.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>مشک</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>باشترکردنی مشک بۆ ڕوومێزی دوور لە جیاتی یاری</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>ئەمە کۆنتڕۆڵی بێ کێشەی مشک دەدات بەبێ گرتنی نیشاندەری مشکی کڵاینت. بۆ بەکارهێنانی ڕوومێزی دوور گونجاوە بەڵام لە زۆربەی یارییەکاندا کارناکات.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>دەتوانیت لە کاتی ستریمدا بە Ctrl+Alt+Shift+M ئەمە بگۆڕیت.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>تێبینی: بەهۆی هەڵەیەک لە GeForce Experience، لەوانەیە ئەم هەڵبژاردنە بە دروستی کارنەکات ئەگەر کۆمپیوتەری هۆستەکەت چەند شاشەیەکی هەبێت.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>پیشاندانی نیشاندەری ناوخۆیی</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>ئەمە نیشاندەری مشکی کڵاینت لە ستریمدا دیار دەکات.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>دەتوانیت لە کاتی ستریمدا بە Ctrl+Alt+Shift+C ئەمە بگۆڕیت.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>گۆڕینەوەی دوگمەی چەپ و ڕاستی مشک</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>گۆڕینەوەی کلیلەکانی Alt و Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>پێچەوانەکردنەوەی ئاراستەی سکرۆڵی مشک</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>تەختەکلیل</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>گرتنی کورتبڕەکانی تەختەکلیلی سیستەم</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>ئەمە ڕێگە بە گرتنی کورتبڕەکانی تەختەکلیلی سەرانسەری سیستەم دەدات وەک Alt+Tab کە بەزۆری لەلایەن سیستەمی کارپێکردنی کڵاینتەوە لە کاتی ستریمدا مامەڵەیان لەگەڵ دەکرێت.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>تێبینی: هەندێک کورتبڕی تەختەکلیل وەک Ctrl+Alt+Del لەسەر Windows لەلایەن هیچ بەرنامەیەکەوە ناتوانرێت بگیرێن، Corvantis یش لەوانە.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>دۆخی گرتن</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>هەڵبژێرە کورتبڕەکانی تەختەکلیلی سیستەم کەی بگیرێن.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>لە شاشەی تەواودا</translation>
    </message>
    <message>
        <source>always</source>
        <translation>هەمیشە</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>هاتنەناوەی دەستلێدان</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>بەکارهێنانی شاشەی دەستلێدان وەک تراکپادی مەجازی</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>کاتێک نیشانکراوە، شاشەی دەستلێدان وەک تراکپاد کاردەکات. کاتێک نیشاننەکراوە، شاشەی دەستلێدان ڕاستەوخۆ نیشاندەری مشک کۆنتڕۆڵ دەکات.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>بەکارهێنانی هاتنەناوەی تاچپادی ورد کاتێک بەردەستە</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>خاڵەکانی دەستلێدانی فرە-پەنجەی ڕەسەنی تراکپاد بۆ هۆستە گونجاوەکانی Duduveri دەنێرێت. ئامێر و هۆستە پشتگیرینەکراوەکان دەگەڕێنەوە بۆ هاتنەناوەی نیشاندەر. گۆڕانکارییەکان لە ستریمی داهاتوودا جێبەجێ دەبن.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>لەرینەوەی DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>PCM ی ڕەسەن دەنێرێت بۆ کەناڵەکانی 3 و 4 ی DualSense ێک کە بە USB بەستراوە. خاڵی کۆتایی پێش پەیوەندیکردن دەپشکنرێت. گۆڕانکارییەکان لە ستریمی داهاتوودا جێبەجێ دەبن.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>سیگناڵێکی چڕی شیکراوەی لەرینەوە وەردەگرێت و لە ڕێگەی بزوێنەرەکانی لەرینەوەی کۆنتڕۆڵەری بەستراوەوە جێبەجێی دەکات. گۆڕانکارییەکان لە ستریمی داهاتوودا جێبەجێ دەبن.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense ی فیزیکی (لەرینەوەی HD ی ڕەسەن)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense ی لاسایی (لەرینەوەی شیکراوە)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>ڕێکخستنەکانی گەیمپاد</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>گۆڕینەوەی دوگمەکانی A/B و X/Y ی گەیمپاد</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>ئەمە گەیمپادەکان دەگۆڕێت بۆ ڕیزبەندیی دوگمەی شێوازی Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>ناوچەی مردووی جۆیستیک</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>لادانی ستیک لە خوار ئەم ڕێژەیەوە پشتگوێ دەخات، بۆ نموونە بۆ قەرەبووکردنەوەی ستیکێک کە خۆی دەجووڵێت. 0% هاتنەناوەی ستیک بەبێ گۆڕان دەنێرێت.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>ناچارکردنی گەیمپادی #1 بە هەمیشە بەستراو</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>ناچاری دەکات یەک گەیمپاد هەمیشە بە هۆستەوە بەستراو بێت، تەنانەت ئەگەر لە ڕاستیدا هیچ گەیمپادێک بەم کۆمپیوتەرەوە نەبەسترابێت.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>تەنها ئەم هەڵبژاردنە چالاک بکە کاتێک یارییەک ستریم دەکەیت کە پشتگیریی بەستنی گەیمپاد دوای دەستپێکردن ناکات.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>چالاککردنی کۆنتڕۆڵی مشک بە گەیمپاد بە ڕاگرتنی دوگمەی &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>کاتێک ئەمە ناچالاکە، ڕاگرتنی %1 لە جیاتی ئەوە لیستی ئۆڤەرلەی ناو ستریم دەکاتەوە.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>مامەڵەکردن لەگەڵ هاتنەناوەی گەیمپاد کاتێک Corvantis لە پشتەوە کاردەکات</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>ڕێگە بە Corvantis دەدات هاتنەناوەی گەیمپاد بگرێت تەنانەت ئەگەر پەنجەرەی سەرنجدراوی ئێستا نەبێت</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>تێکەڵەی دوگمەی دەرچوون بە گەیمپاد</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(بنەڕەت)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>هەڵبژێرە کام تێکەڵەی دوگمە لە ستریم دەردەچێت. ئەگەر بنەڕەت لەسەر ئامێرەکەت کارناکات جێگرەوەکان بەکاربهێنە.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>هێڵی کاری ڤیدیۆ</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>دیکۆدەری ڤیدیۆ</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>ناچارکردنی دیکۆدکردنی نەرمەکاڵایی</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>ناچارکردنی دیکۆدکردنی ڕەقەکاڵایی</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>ڕێندەرەر</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>چالاککردنی YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>باشە بۆ ستریمکردنی ڕوومێز و ئەو یاریانەی دەقیان زۆرە، بەڵام بۆ یارییە خێراکان پێشنیار ناکرێت.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>تۆڕ</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>دۆزینەوەی خۆکاری کۆمپیوتەرەکان لەسەر تۆڕی ناوخۆیی (پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>دۆزینەوەی خۆکاری پەیوەندییە بلۆککراوەکان (پێشنیارکراو)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>دەستنیشانکردن</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>پیشاندانی ئاماری کارایی لە کاتی ستریمدا</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>زانیاریی کاتی ڕاستەقینەی کارایی ستریم لە کاتی ستریمدا پیشان دەدات.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>دەتوانیت هەر کاتێک لە کاتی ستریمدا بە %1 یان %2 بیگۆڕیت.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>ئۆڤەرلەی کارایی لەسەر Steam Link یان Raspberry Pi پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>شوێنی لیستی ئۆڤەرلەی</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>کاتێک گەیمپاد بەستراوە، ڕاگرتنی %1 هەروەها لیستەکە دەکاتەوە مادام ئەمە ناچالاک نەکرابێت (پێویستە مشکی گەیمپاد کوژاوە بێت).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>لێواری سەرەوە</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>لێواری ڕاست</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>لێواری چەپ</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>دوگمەی سەربەست (بنەڕەت)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ناچالاک</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ئامێری گرتنی دەنگ نییە. دووبارە دامەزراندنەوەی GeForce Experience دەبێت ئەم هەڵەیە چارەسەر بکات.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>تەختەکلیلت نییە؟ %1 دابگرە بۆ کردنەوەی تەختەکلیلی سەر شاشە.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>لیستی ئۆڤەرلەی</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>کردارە خێراکان</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>شوێنی لیست</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>بیتڕەیت</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>فایلەکانی هۆست</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>ئامێرەکانی USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>چالاککردنی ئامێر</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>گۆڕینی شاشەی تەواو</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>مایکرۆفۆن</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>مشکی گەیمپاد</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>پچڕاندنی پەیوەندی</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>داخستنی Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>ئاماری کارایی</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>دۆخی مشک</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>پیشاندان/شاردنەوەی نیشاندەر</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>بچووککردنەوە</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>ئازادکردنی مشک</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>لکاندنی کلیپبۆرد</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>قفڵی ناوچەی نیشاندەر</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>لێواری سەرەوە</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>لێواری ڕاست</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>لێواری چەپ</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>دوگمەی سەربەست</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ناچالاک</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>پشکنین</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>هیچ ئامێرێک نەدۆزرایەوە</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>پەیوەندیکردن — هەڵیبژێرە بۆ هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>بەستراوە — هەڵیبژێرە بۆ ئازادکردن</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>ئازادکردن</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>هەڵیبژێرە بۆ چالاککردن</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>پشکنین</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>بەردەست نییە</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>جووڵاندن</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>هەڵبژاردن</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>گەڕانەوە</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>ناسنامەی کڵاینت نەتوانرا لە %1 پاشەکەوت بکرێت؛ جووتکردن ناکرێت</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>لیستی هۆستەکان نەتوانرا لە %1 پاشەکەوت بکرێت: فایلەکە ناتوانرێت بنووسرێت؛ جووتکردن ناکرێت</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>لەگەڵ %1 جووت کرا، بەڵام لیستی هۆستەکان نەتوانرا لە %2 پاشەکەوت بکرێت؛ کڵاینت ئەم جووتکردنە نازانێت</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>کۆمپیوتەرەکان</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>نەتوانرا پەیوەندی بە کۆمپیوتەری دیاریکراوەوە بکرێت.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>پەیوەندیی ئینتەرنێتی ئەم کۆمپیوتەرە Corvantis بلۆک دەکات. لەوانەیە ستریم لە ڕێگەی ئینتەرنێتەوە کارنەکات مادام بەم تۆڕەوە بەستراویت.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>کرتە لە دوگمەی یارمەتی بکە بۆ چارەسەرە گونجاوەکان.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>نەتوانرا لیستی ئەپەکانی %1 بکرێتەوە.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>هیچ ناونیشانێکی IP ی پەیوەندی بۆ %1 بەردەست نییە.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>ناونیشانی IP هەڵبژێرە بۆ پەیوەندیکردن بە %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>وەشانی GeForce Experience لەسەر %1 لەلایەن ئەم وەشانەی Corvantis ەوە پشتگیری ناکرێت. پێویستە Corvantis نوێ بکەیتەوە بۆ ستریمکردن لە %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>گەڕان</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>هیچ کۆمپیوتەرێک نییە</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>دۆزینەوەی خۆکاری کۆمپیوتەر ناچالاکە. کۆمپیوتەرەکەت بە دەستی زیاد بکە.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>گەڕان بۆ هۆستە گونجاوەکان لەسەر تۆڕی ناوخۆییەکەت...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>دۆزینەوەی خۆکاری کۆمپیوتەر لێرە بەردەست نییە. کۆمپیوتەرەکەت بە ناونیشانەکەی زیاد بکە بە دوگمەی زیادکردنی کۆمپیوتەر (+) لە بەشی سەرەوەی پەنجەرەکە.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>تکایە %1 لەسەر کۆمپیوتەری هۆستەکەت بنووسە. ئەم دیالۆگە دادەخرێت کاتێک جووتکردن تەواو دەبێت.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>ئەگەر Duduveri لەسەر کۆمپیوتەری هۆستەکەت کاردەکات، بچۆ بۆ ڕووکاری وێبی Duduveri بۆ نووسینی PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>دڵنیایت دەتەوێت &apos;%1&apos; لاببەیت؟</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>تاقیکردنەوەی تۆڕ نەتوانرا ئەنجام بدرێت چونکە هیچ یەک لە ڕاژەکارەکانی تاقیکردنەوەی پەیوەندیی Corvantis لەم کۆمپیوتەرەوە بەردەست نەبوون. پەیوەندیی ئینتەرنێتەکەت بپشکنە یان دواتر هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>وادیار نییە ئەم تۆڕە Corvantis بلۆک بکات. ئەگەر هێشتا کێشەت لە پەیوەندیکردن هەیە، ڕێکخستنەکانی فایەروۆڵی کۆمپیوتەرەکەت بپشکنە.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>ئەگەر هەوڵ دەدەیت لە ڕێگەی ئینتەرنێتەوە ستریم بکەیت، Corvantis Internet Hosting Tool لەسەر کۆمپیوتەری یارییەکەت دابمەزرێنە و Internet Streaming Tester ی لەگەڵیدایە کارپێبکە بۆ پشکنینی پەیوەندیی ئینتەرنێتی کۆمپیوتەری یارییەکەت.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>وادیارە پەیوەندیی تۆڕی ئێستای کۆمپیوتەرەکەت Corvantis بلۆک دەکات. لەوانەیە ستریم لە ڕێگەی ئینتەرنێتەوە کارنەکات مادام بەم تۆڕەوە بەستراویت.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>ئەم پۆرتانەی تۆڕ بلۆک کرابوون:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis پەیوەندیی تۆڕەکەت تاقی دەکاتەوە بۆ ئەوەی بزانێت ئایا هیچ پۆرتێکی پێویست بلۆک کراوە.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>لەوانەیە چەند چرکەیەک بخایەنێت…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>ناوی نوێ بۆ ئەم کۆمپیوتەرە بنووسە:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>نەتوانرا IP ی پەیوەندی بۆ %1 بگۆڕدرێت.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>وێنەگری گەڕێنرایەوە.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>باکگراوندی ناوخۆیی نەتوانرا بار بکرێت. وێنەگری گەڕێنرایەوە.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>هەر جارە تەنها یەک وێنەی ناوخۆیی دابنێ.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>دایبنێ بۆ دانانی وەک واڵپەیپەر</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>پاشەکەوتکردنی واڵپەیپەر</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>نوێکردنەوەی واڵپەیپەر</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>تکایە لانیکەم 10 چرکە لە نێوان نوێکردنەوەکاندا چاوەڕێ بکە.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>شوێنی پاشەکەوتکردن هەڵبژێرە</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>فایلی وێنە (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>وێنەکانی Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>وێنە پاشەکەوت کرا لە: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>پاشەکەوتکردن سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>ئەنجامی پاشەکەوتکردن</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 نەتوانرا زیاد بکرێت: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>وەڵامەکەی نەتوانرا وەک هۆست وەربگیرێت</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>هیچ ناسنامەیەکی تایبەتی نەنارد، بۆیە ناتوانرێت لە خانەخوێکانی تر جیا بکرێتەوە</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN ی کۆمپیوتەرەکە نەگونجا. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ناتوانیت جووت بکەیت مادام دانیشتنێکی پێشوو هێشتا لەسەر کۆمپیوتەری هۆست لە کاردایە. هەر یارییەکی کارپێکراو دابخە یان کۆمپیوتەری هۆست دووبارە دەستپێبکەرەوە، پاشان دووبارە هەوڵی جووتکردن بدەرەوە.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>جووتکردن سەرکەوتوو نەبوو. تکایە دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>هەوڵێکی تری جووتکردن پێشتر لە کاردایە.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience هەڵەی گەڕاندەوە: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>یارییە کارپێکراوەکە لەلایەن ئەم کۆمپیوتەرەوە دەستی پێنەکراوە. پێویستە یارییەکە بە دەستی لەسەر کۆمپیوتەری هۆست دابخەیت یان ئەو ئامێرە بەکاربهێنیت کە لە بنەڕەتدا یارییەکەی دەستپێکردووە.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>هیچ وێبگەڕێکی دەرەکی بەردەست نییە.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>پشکنینی ژینگە…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>مۆدیولی کێرنێڵی USB/IP بار نەکراوە. Corvantis بە خۆکاری باری دەکات کاتێک ئامێرێک هاوبەش دەکەیت.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>درایڤەری USB کارناکات. VBoxUSBMon وەک بەڕێوەبەر دەستپێبکە، یان Windows دووبارە دەستپێبکەرەوە.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>نەتوانرا خزمەتگوزاریی هاوبەشکردنی USB ی لەگەڵدا هاتوو پشتڕاست بکرێتەوە. Corvantis دووبارە دابمەزرێنەوە.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>نەتوانرا ژینگەی هاوبەشکردنی USB پشتڕاست بکرێتەوە. دامەزراندنی usbip بپشکنە.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>نەتوانرا خزمەتگوزاری و درایڤەری USB پشتڕاست بکرێنەوە. دامەزراندنی usbipd-win بپشکنە.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · ئامادەیە</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · خزمەتگوزاری کاردەکات</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>دامەزراوە (v%1). daemon ی usbipd کارناکات؛ Corvantis دەستی پێدەکات کاتێک ئامێرێک هاوبەش دەکەیت.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>دامەزراوە (v%1). خزمەتگوزاریی usbipd کارناکات.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>خزمەتگوزاریی هاوبەشکردنی USB ی لەگەڵدا هاتوو نییە. Corvantis دووبارە دابمەزرێنەوە.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>دانەمەزراوە. ئامرازی usbip پێویستە بۆ هاوبەشکردنی ئامێرەکانی USB. پاکێجی USB/IP ی دابەشکراوەکەت دابمەزرێنە (usbip-utils یان linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>دانەمەزراوە. usbipd-win پێویستە بۆ هاوبەشکردنی ئامێرەکانی USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>ئاڕاستەکردنی ئامێری USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>گەیمپادە ناوخۆییەکان و ئامێرە دەرەکییەکانی تر لەگەڵ هۆستی ستریم هاوبەش بکە. ئاڕاستەکردن بۆ هەر ئامێرێک لە کاتی ستریمدا پشتڕاست دەکرێتەوە و دەتوانرێت هەر کاتێک ڕابگیرێت.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>چالاککردنی ئاڕاستەکردنی ئامێری USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>کاتێک کوژاوەیە، ستریم هیچ خزمەتگوزارییەکی ئاڕاستەکردنی USB نادۆزێتەوە و دەستی پێناکات.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>خزمەتگوزاریی هاوبەشکردنی USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>نوێکردنەوە</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>دامەزراندن / چاککردنەوە</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>ئامێرە هاوبەشکراوەکان</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>هەڵبژێرە کام ئامێر دەتوانرێت بۆ هۆستی ستریم ئاڕاستە بکرێت. هاوبەشکردن ئامێرەکە لەم کۆمپیوتەرە دەگرێتە دەست.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>بەڕێوەبردنی ئامێرەکان…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>بەردەستبوونی ئامێر</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>ئەو ئامێرانەی خودی macOS بەڕێوەیان دەبات — تەختەکلیل، مشک، بیرگە و کامێرا — وەک &quot;لەلایەن macOS بەکاردێت&quot; پیشان دەدرێن و بەبێ دەستڕاگەیشتنی بەڕێوەبەر ناتوانرێت هاوبەش بکرێن.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>کاتێک ئامێرێک هاوبەش کراوە، درایڤەری USB/IP دەیگرێتە دەست و لەسەر ئەم کۆمپیوتەرە لە کار دەکەوێت تا ئازادی دەکەیت. یەکەم هاوبەشکردن داوای پشتڕاستکردنەوەی بەڕێوەبەر دەکات؛ ڕێپێدانەکە بۆ چەند خولەکێک لەبیر دەمێنێت.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>هاتنەناوەی دەنگ</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>دەنگی مایکرۆفۆن لە ڕێگەی ئاڕاستەکردنی USB ەوە ناڕوات. بۆ دەنگ تایبەتمەندیی مایکرۆفۆنی ناو ستریم بەکاربهێنە.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>ناردنی USB پێویستی بە Windows هەیە.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>نەتوانرا وێنەیەکی باکگراوند وەربگیرێت. تکایە دواتر هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>کاتی داگرتنی باکگراوند تەواو بوو</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>زنجیرەی ئاڕاستەکردنەوەی Pipw نادروستە</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>وێنەی Pipw نادروستە یان زۆر گەورەیە</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>وێنەی Pipw لە سنووری 20 MiB تێدەپەڕێت</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>ئاڕاستەکردنەوەی Pipw نادروستە</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API ی Pipw ئاڕاستەکردنەوەی وێنەی نەگەڕاندەوە</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>وێنەی Pipw بەردەست نییە</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>ئەم وێنەی باکگراوندە بەردەست نییە. تکایە وێنەیەکی تر تاقی بکەرەوە.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>نوێکاری لە ناو ئەپەوە بۆ ئەم دامەزراندنە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>نوێکارییەک پێشتر لە کاردایە.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>URL ی نوێکاری نادروستە.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>پاکێجی نوێکاری بۆ ئەم وەشانە نەدۆزرایەوە.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>زانیاریی تەواوێتیی پاکێجی نوێکاری نادروستە.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>بوخچەی ئێستای Corvantis ناتوانرێت تێیدا بنووسرێت. Corvantis بگوازەرەوە بۆ شوێنێک کە بنووسرێت، بە مۆڵەتی پێویست کاری پێبکە، یان نوێکارییەکە بە دەستی دابگرە و دابمەزرێنە.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>نەتوانرا بوخچەیەکی کاتی بۆ نوێکاری دروست بکرێت.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>نەتوانرا پاکێجی نوێکاری لەسەر دیسک دروست بکرێت.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>نوێکاری دادەگیرێت...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>بۆشایی بەتاڵی دیسک بۆ نوێکاری بەس نییە. نزیکەی %1 MB بۆشایی بەتاڵ پێویستە.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>نەتوانرا بۆشایی بەتاڵی دیسک بۆ نوێکاری دیاری بکرێت.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>لە کاتی نووسینی پاکێجی نوێکاری لەسەر دیسک سەرکەوتوو نەبوو.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>نوێکاری دادەگیرێت... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>نوێکاری دادەگیرێت... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>داگرتنی نوێکاری سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>نوێکاری پشتڕاست دەکرێتەوە...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>نەتوانرا دامەزرێنەری نوێکاری ئامادە بکرێت.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>نەتوانرا نوێکەرەوە دەستپێبکرێت.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>نوێکاری دادەمەزرێت و Corvantis دووبارە دەستپێدەکاتەوە...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>نەتوانرا پاکێجی نوێکاریی داگیراو پشتڕاست بکرێتەوە.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>پاکێجی نوێکاریی داگیراو لە پشکنینی تەواوێتیدا سەرکەوتوو نەبوو.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 دادەخرێت...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>پەیڕەوی هۆست</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>ڕێکخستنی هۆستی Duduveri وەک خۆی بەکاردەهێنێت بەبێ گۆڕینی.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>دۆخی بێ کردار</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>دۆخی بێ کردار دەنێرێت و ڕیزبەندیی ئێستای پیشاندەر دەهێڵێتەوە.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>دۆخی چالاککردن</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>پیشاندەری هەڵبژێردراو بۆ ستریم چالاک دەکات.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>دۆخی ستریمی سەرەکی</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>پیشاندەری هەڵبژێردراو چالاک دەکات و وەک سەرەکی دایدەنێت.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>دۆخی ستریمی لاوەکی</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>پیشاندەری سەرەکیی ئێستا دەهێڵێتەوە و پیشاندەری هەڵبژێردراو وەک لاوەکی بەکاردەهێنێت.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>دۆخی ستریمی پیشاندەری تایبەت</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>تەنها پیشاندەری هەڵبژێردراو بەکاردەهێنێت و پیشاندەرەکانی تر ناچالاک دەکات.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>هەڵبژێردراو</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>هەڵبژاردنی IP ی پەیوەندی</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>جۆر: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>ئاگاداری: ئەم ناونیشانە هێشتا بە پشکنینی خولی پشتڕاست نەکراوەتەوە.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;خۆکار&quot; هەڵبژاردنی بنەڕەتیی ناونیشان لەگەڵ گەڕانەوەی خۆکار بەکاردەهێنێت. هەڵبژاردنی IP یەکی دیاریکراو پەیوەندییەکە بەو ناونیشانەوە جێگیر دەکات.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>هۆستەکە وەڵامدانەوەی ڕاگرت (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>بپشکنە کە هەڵکراوە و بە تۆڕەوە بەستراوە، پاشان ستریمەکە دووبارە دەستپێبکەرەوە.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>پەیوەندیی هێواش بە کۆمپیوتەرەوە
بیتڕەیتەکەت کەم بکەرەوە</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>پەیوەندیی لاواز بە کۆمپیوتەرەوە</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>وەشانی GeForce Experience لەسەر %1 لەلایەن ئەم وەشانەی Corvantis ەوە پشتگیری ناکرێت. پێویستە Corvantis نوێ بکەیتەوە بۆ ستریمکردن لە %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>هەڵبژاردنی چالاککردنی دۆخی مشکی ڕوومێزی دوور لەوانەیە کێشە لە یارییەکاندا دروست بکات.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>هەڵبژاردنی ڕێکخستنی ناچارکردنی دیکۆدکردنی نەرمەکاڵایی لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>دیکۆدکردنی نەرمەکاڵایی بەکاردێت بەهۆی هەڵبژاردنت بۆ ناچارکردنی AV1 بەبێ پشتگیریی GPU. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>نەرمەکاڵای هۆست یان GPU ەکەت پشتگیریی کۆدکردنی AV1 ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>دیکۆدکردنی نەرمەکاڵایی بەکاردێت بەهۆی هەڵبژاردنت بۆ ناچارکردنی HEVC بەبێ پشتگیریی GPU. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>کۆمپیوتەری هۆستەکەت پشتگیریی کۆدکردنی HEVC ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>دیکۆدکردنی نەرمەکاڵایی بەکاردێت بەهۆی هەڵبژاردنت بۆ ناچارکردنی H.264 بەبێ پشتگیریی GPU. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>کۆمپیوتەری هۆست و کۆمپیوتەری کڵاینتەکەت پشتگیریی هەمان کۆدێکەکانی ڤیدیۆ ناکەن. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU ی کڵاینتەکەت پشتگیریی دیکۆدکردنی H.264 ناکات. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR لەگەڵ کۆدێکی H.264 پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>کۆمپیوتەری هۆستەکەت پشتگیریی ستریمی HDR ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>دیکۆدکردنی نەرمەکاڵایی بەکاردێت بەهۆی هەڵبژاردنت بۆ ناچارکردنی HDR بەبێ پشتگیریی GPU. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی AV1 Main10 بۆ ستریمی HDR ناکات.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی HEVC Main10 بۆ ستریمی HDR ناکات.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی HEVC یان AV1 ی 10-بیت بۆ ستریمی HDR ناکات.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>کۆمپیوتەری هۆست و کۆمپیوتەری کڵاینتەکەت پشتگیریی هەمان کۆدێکەکانی ڤیدیۆی HDR ناکەن.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>کۆمپیوتەری هۆستەکەت پشتگیریی ستریمی YUV 4:4:4 ناکات.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>کۆمپیوتەری هۆستەکەت پشتگیریی ستریمی YUV 4:4:4 بۆ کۆدێکی ڤیدیۆی هەڵبژێردراو ناکات.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>دیکۆدکردنی نەرمەکاڵایی بەکاردێت بەهۆی هەڵبژاردنت بۆ ناچارکردنی YUV 4:4:4 بەبێ پشتگیریی GPU. لەوانەیە کارایی ستریم خراپ بکات.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی YUV 4:4:4 بۆ کۆدێکی ڤیدیۆی هەڵبژێردراو ناکات.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 یان بەرزتر پێویستە بۆ ستریمی 4K.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>ڕێکخستنی دەنگی دەوروبەری هەڵبژێردراوت لەلایەن ئامێری دەنگی ئێستاوە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>کردنەوەی ئامێری دەنگ سەرکەوتوو نەبوو. دەنگ لە ماوەی ئەم دانیشتنەدا بەردەست نابێت.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>گەیمپادێکی بەستراو هیچ نەخشەیەکی نییە و بەکارنایەت. سەردانی یارمەتیی Corvantis بکە بۆ چارەسەرکردنی.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU ی کۆمپیوتەری هۆستەکەت پشتگیریی ستریمی ڕەزەلووشنی ڤیدیۆی سەرووی 4K ناکات.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>ڕەزەلووشنی ڤیدیۆی سەرووی 4K لەلایەن کۆدێکی H.264 ەوە پشتگیری ناکرێت.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>هەڵبژاردنی کۆدێکەکەت و ڕێکخستنی ناچارکردنی دیکۆدکردنی ڕەقەکاڵایی ناگونجێن. GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی ئەو کۆدێکەی هەڵتبژاردووە نییە.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>هەڵبژاردنت بۆ ناچارکردنی دیکۆدکردنی ڕەقەکاڵایی جێبەجێ ناکرێت چونکە GPU ی ئەم کۆمپیوتەرە پشتگیریی دیکۆدکردنی ڕەقەکاڵایی نییە.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>لەرینەوەی DualSense ی فیزیکی هەڵبژێردرا، بەڵام هێشتا هیچ خاڵی کۆتایی دەنگی چوار-کەناڵی چالاکی DualSense ی USB نەدۆزرایەوە. Corvantis لە ماوەی ئەم ستریمەدا بەردەوام دەپشکنێت.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>پشکنین</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>بیتڕەیت: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>هۆست هەڵەی گەڕاندەوە: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>پشکنینی هاوبەشکردنی فایلی هۆست...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>بەردەست نییە</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>هاوبەشکردنی فایلی هۆست بەردەست نییە.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>ئامادەکردنی فایلەکانی هۆست...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>هاوبەشکردنی فایلی هۆست بەردەست نییە. دووبارە هەوڵ دەدرێتەوە...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> دووبارە هەوڵ دەدرێتەوە...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>ئامادەکردن</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>فایلەکانی هۆست نەتوانران بکرێنەوە.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کراوەتەوە</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>فایلەکانی هۆست ئامادەن.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>فایلەکانی هۆست ئامادەن، بەڵام بوخچەکە نەکرایەوە. %1 بپشکنە.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>نەتوانرا دیکۆدەری ڤیدیۆ دەستپێبکرێت. تکایە ڕێکخستنەکانی ستریم بپشکنە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>پەیوەندی پچڕا. دووبارە پەیوەندی دەکرێتەوە... (%1 چ)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>دووبارە پەیوەست کرایەوە</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>کۆمپیوتەری هۆست هەڵەیەکی کوشندەی کۆدکردنی ڤیدیۆی ڕاپۆرت کرد.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>هەوڵ بدە دۆخی HDR ناچالاک بکەیت، ڕەزەلووشنی ستریم بگۆڕیت، یان ڕەزەلووشنی پیشاندەری کۆمپیوتەری هۆستەکەت بگۆڕیت.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>لە کاتی دەستپێکردنی ستریمدا شتێک لەسەر کۆمپیوتەری هۆستەکەت هەڵە ڕوویدا.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>دڵنیابە هیچ ناوەڕۆکێکی پارێزراو بە DRM لەسەر کۆمپیوتەری هۆستەکەت کراوە نییە. دەتوانیت هەروەها کۆمپیوتەری هۆست دووبارە دەستپێبکەیتەوە.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>پەیوەندیی تۆڕەکەت باش کارناکات. ڕێکخستنی بیتڕەیتی ڤیدیۆ کەم بکەرەوە یان پەیوەندییەکی خێراتر تاقی بکەرەوە.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>هیچ ڤیدیۆیەک لە هۆستەوە وەرنەگیرا.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>یاساکانی فایەروۆڵ و ئاڕاستەکردنی پۆرت بپشکنە بۆ پۆرت(ەکان): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>پەیوەندی کۆتایی پێهات</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>کۆدی هەڵە: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>پشکنین</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>ئامێری USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>هیچ ئامێرێکی هاوبەشکراو نییە</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 بەردەستە</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>ئامێرێکی تری USB پێشتر ئاڕاستە دەکرێت.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>ئەم ئامێری USB یە ناتوانرێت ئاڕاستە بکرێت.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>ئاڕاستەکردنی USB بۆ ئەم هۆستە بەردەست نییە.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>پشکنینی پشتگیریی ئاڕاستەکردنی USB لە هۆست</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>پەیوەندیکردن</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Duduveri نوێ بکەرەوە بۆ بەکارهێنانی ڕێکخستنی خۆکاری ئاڕاستەکردنی USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>ئاڕاستەکردنی USB لە ڕێکخستنەکانی Duduveri چالاک بکە و هۆست دووبارە دەستپێبکەرەوە.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>ئاڕاستەکردنی USB ی هۆست بەردەست نییە. درایڤەر و ڕێکخستنەکانی بپشکنە.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>نەتوانرا ئاڕاستەکردنی USB ی هۆست بپشکنرێت. دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>پەیوەست کرا</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>تونێلی USB پەیوەست کرا. بەردەستبوونی ئامێرەکە لەسەر هۆست بپشکنە.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>ئازادکردن</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 چیتر لەسەر میوانخانەکە کارناکات.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>بۆ بەردەوامبوون لە پەخش، دووبارە لە لیستی بەرنامەکانی میوانخانەکە دەستی پێبکەرەوە.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>نوێکردنەوە</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>نوێکردنەوەی فایلەکانی هۆست...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>بۆ ئەم ستریمە کوژاوەتەوە</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>مایکرۆفۆن بۆ ئەم ستریمە کوژاوەتەوە. «چالاککردنی ستریمی مایکرۆفۆن» لە ڕێکخستنەکاندا هەڵبکە، پاشان ستریمەکە دووبارە دەست پێبکەوە.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>مایکرۆفۆن نەتوانرا دەست پێبکرێت.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>فایلی ڕێکخستنەکان %1: %2، و هیچ لەبەرگیراوەیەکی نەتوانرا بهێڵرێتەوە پێش ئەوەی لەسەری بنووسرێتەوە.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>فایلی ڕێکخستنەکان %1: %2. لەبەرگیراوەیەکی وەک خۆی وەک %3 هێڵرایەوە.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>بڕوانامە یان کلیلێکی کڵاینتی تێدایە کە ناخوێنرێتەوە</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>لە ناوەڕاستی لیستی هۆستەکانیدا بڕاوە</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>نەتوانرا بە تەواوی بخوێنرێتەوە</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>هۆستی &quot;%1&quot;ی بێ uuid تێدا بوو، کە ناتوانرێت بە هیچ هۆستێک بگونجێنرێت؛ لابرا، ئەو هۆستە دووبارە جووت بکە</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>هۆستێکی دووەمی بە uuid %1 تێدا بوو؛ لابرا</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>بڕوانامەیەکی ناخوێندراوەی هۆستی &quot;%1&quot;ی تێدا بوو؛ ئەو هۆستە دووبارە جووت بکە</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>نەتوانرا شی بکرێتەوە</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>پاشەکەوتێکی تێکچووی لیستی خانەخوێکانی تێدابوو کە بڕوانامەی خانەخوێی &quot;%1&quot;ی ون کردبوو؛ لە لیستەکەوە هێڵرایەوە</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>ستریم</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>ڕێکخستنەکانی پیشاندەر</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>ڕێکخستنەکانی دەنگ</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>ڕێکخستنەکانی هۆست</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>ڕێکخستنەکانی هاتنەناوە</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>ڕێکخستنەکانی گەیمپاد</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>ڕێکخستنەکانی ئامێرە دەرەکییەکان</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>گونجاوی و دەستنیشانکردن</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>ڕووکار</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>ژینگەی Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>دەربارە</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ڕێکخستنەکان</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>درێژەدان بە %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>دەستپێکردنی %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>دەستپێکردنی %1 سەرکەوتوو نەبوو: هەڵەی %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>یاساکانی فایەروۆڵ و ئاڕاستەکردنی پۆرت بپشکنە بۆ پۆرت(ەکان): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>پەیوەندیی ئینتەرنێتی ئەم کۆمپیوتەرە Corvantis بلۆک دەکات. لەوانەیە ستریم لە ڕێگەی ئینتەرنێتەوە کارنەکات مادام بەم تۆڕەوە بەستراویت.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>ئامۆژگاری:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>%1 دابگرە بۆ پچڕاندنی دانیشتنەکەت</translation>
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
        <translation>ناردنی USB پێویستی بە Windows هەیە.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>ڕێکخستنی تونێلی USB تەواو نییە.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>تونێلی USB پێشتر کاردەکات.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>پێش ئاڕاستەکردنی ئامێرەکانی USB لەگەڵ ئەم هۆستە جووت بکە.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>بڕوانامەی هۆست ڕەتکرایەوە: بڕوانامەی چاوەڕواننەکراو</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>بڕوانامەی هۆست ڕەتکرایەوە: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>هۆست وەڵامێکی نادروستی تونێلی USB ی نارد.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>هۆست نەیتوانی ئاڕاستەکردنی USB دەستپێبکات.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>هۆست نەیتوانی ئاڕاستەکردنی USB دەستپێبکات: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>تونێلی USB پێش ئامادەبوونی پەیوەندییەکە داخرا.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>پەیوەندی بە خزمەتگوزاریی USB ی ناوخۆییەوە سەرکەوتوو نەبوو: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>پەیوەندی لەگەڵ هۆست پچڕا: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>کاتی پەیوەندیی تونێلی USB تەواو بوو.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win دانەمەزراوە.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state سەرکەوتوو نەبوو (exit %1). usbipd-win 2.2.0+ پێویستە.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>نەتوانرا دەرچوونی usbipd state شیبکرێتەوە.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>نەتوانرا usbipd دەستپێبکرێت. usbipd-win 2.2.0+ پێویستە.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>داوای هاوبەشکردن کرا. لیستی ئامێرەکان نوێ دەکرێتەوە…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>داوای ڕاگرتنی هاوبەشکردن کرا. لیستی ئامێرەکان نوێ دەکرێتەوە…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>بەرزکردنەوەی مۆڵەت هەڵوەشێنرایەوە یان سەرکەوتوو نەبوو.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>هاوبەشکردنی ئامێرەکانی USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>ئامێر گۆڕا — ئازادی بکە و دووبارە هاوبەشی بکە</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>لەلایەن macOS بەکاردێت</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>نەبەستراوە</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>پشتگیری ناکرێت</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>لە بەکارهێناندایە</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>هاوبەشکراو</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>هاوبەش نەکراو</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>لە کاتی ستریمدا، ئامێرەکانی USB لە ئۆڤەرلەیدا بکەرەوە و ئەم ئامێرە هەڵبژێرە بۆ چالاککردنی ئاڕاستەکردن.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>ئەگەر هاوبەشکردن سەرکەوتوو بوو، ئامێرەکانی USB لە ئۆڤەرلەیدا بکەرەوە و ئەم ئامێرە هەڵبژێرە بۆ چالاککردنی ئاڕاستەکردن.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>ئامێرێکی هاوبەشکراو لەلایەن خزمەتگوزاریی ئاڕاستەکردنەوە دەگیرێتە دەست و لەسەر ئەم کۆمپیوتەرە بەردەست نابێت.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>بۆ گەڕاندنەوەی ئامێرێک لە کاتی ستریمدا، لە لیستی ئامێرەکانی USB لە ئۆڤەرلەی ستریمدا ئازادی بکە یان ستریمەکە کۆتایی پێبهێنە. Corvantis هاوبەشکردنەکە لەبیر دەگرێت و پێویستی بە پشتڕاستکردنەوەی بەڕێوەبەر نییە.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>هاوبەشکردن ڕابگرە بۆ گەڕاندنەوەی بۆ ئەم کۆمپیوتەرە. هاوبەشکردن ئامێرەکە دەگرێتە دەست و داوای پشتڕاستکردنەوەی بەڕێوەبەر دەکات؛ ڕێپێدانەکە بۆ چەند خولەکێک لەبیر دەمێنێت.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>هاوبەشکردن ڕابگرە بۆ گەڕاندنەوەی. هاوبەشکردن پێویستی بە پشتڕاستکردنەوەی بەڕێوەبەر هەیە، یەک جار بۆ هەر ئامێرێک.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>هیچ ئامێرێکی USB نەدۆزرایەوە.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>ئامێری USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>ڕاگرتنی هاوبەشکردن</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>هاوبەشکردن</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>خزمەتگوزاریی usbipd کارناکات. خزمەتگوزارییەکە دەستپێبکە و دووبارە هەوڵ بدەرەوە.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>درایڤەری ئاڕاستەکردنی USB کارناکات. VBoxUSBMon وەک بەڕێوەبەر دەستپێبکە، یان Windows دووبارە دەستپێبکەرەوە.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>نەتوانرا خزمەتگوزاری و درایڤەری ناوخۆیی USB پشتڕاست بکرێنەوە. دامەزراندنی usbipd-win بپشکنە.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>وەشانی %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>بەشداربە لە گرووپی چاتی کۆمەڵگەکەمان</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>زیادکردنی کۆمپیوتەر بە دەستی</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>نوێکاری بۆ Corvantis بەردەستە: وەشانی %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>ئامادەکردنی نوێکاری...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>یارمەتی</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP ی پەیوەندی</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>ڕێکخستنەکانی پیشاندەر</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ڕێکخستنەکان</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>بچووککردنەوە</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>گەڕاندنەوە</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>گەورەکردن</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>ئەم وەشانەی Corvantis بۆ کۆمپیوتەرەکەت باشکراو نییە. تکایە وەشانی &apos;%1&apos; ی Corvantis دابگرە بۆ باشترین کارایی ستریم.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis هیچ دیکۆدەرێکی ڤیدیۆی خێراکراو بە ڕەقەکاڵای کارا نەدۆزییەوە. لەوانەیە کارایی ستریمەکەت لەم ڕێکخستنەدا زۆر دابەزێت.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>کرتە لە دوگمەی یارمەتی بکە بۆ زانیاریی زیاتر دەربارەی چارەسەرکردنی ئەم کێشەیە.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>خێراکردنی ڕەقەکاڵایی لەسەر XWayland کارناکات. بەردەوامبوون لەسەر XWayland لەوانەیە کارایی ستریم خراپ بکات. هەوڵ بدە بە QT_QPA_PLATFORM=wayland کاری پێبکەیت یان بگۆڕە بۆ X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>کرتە لە دوگمەی یارمەتی بکە بۆ زانیاریی زیاتر.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis گەیمپادی بێ نەخشەی دۆزییەوە:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>کرتە لە دوگمەی یارمەتی بکە بۆ زانیاری دەربارەی نەخشەکردنی گەیمپادەکانت.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>دڵنیایت دەتەوێت دابخەیت؟</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>ناونیشانی IP ی کۆمپیوتەری هۆستەکەت بنووسە:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>کۆمپیوتەری هۆستی خۆتت نییە؟</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 هۆستی هەوری ئامادە بۆ ستریم بە کرێ دەدات.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>زیاتر بزانە</translation>
    </message>
</context>
</TS>
