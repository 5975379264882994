<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>अपडेट की जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>अपडेट की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>अपडेट उपलब्ध है: संस्करण %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>आप नवीनतम संस्करण का उपयोग कर रहे हैं।</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen ओपन सोर्स समुदाय</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen ने उपयोगकर्ताओं का एक बड़ा समुदाय बनाया है और उनमें से कई के साथ गहन संवाद बनाए रखा है। वास्तविक दुनिया की इस व्यापक प्रतिक्रिया के आधार पर समुदाय ने नेटवर्किंग और स्ट्रीमिंग की व्यवस्थित समझ विकसित की है, और वीडियो, ऑडियो, टच, कंट्रोलर, नेटवर्किंग और मल्टी-डिवाइस उपयोग के लिए एक संपूर्ण समाधान बनाया है जो लगातार बेहतर हो रहा है। यह इकोसिस्टम डेस्कटॉप PC, Android और Windows हैंडहेल्ड, TV और सेट-टॉप बॉक्स, प्रोजेक्टर, VR डिवाइस और बहुत कुछ को कवर करता है, और गेमिंग, मीडिया, क्रिएशन और रिमोट सहयोग के लिए अधिक सुरुचिपूर्ण, समझौता-रहित स्ट्रीमिंग अनुभव का लक्ष्य रखता है।</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>अभी जाँचें</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>वीडियो चैनल</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>चैट समूह</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>समस्या दर्ज करें</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>कानूनी सूचना</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>लाइसेंस अनुबंध</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>तृतीय-पक्ष सूचना</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>यह उत्पाद usbipkit (%1) का उपयोग करता है, जो LGPLv3 के अंतर्गत लाइसेंस प्राप्त है।</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>प्रोजेक्ट</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri, Harrowfen इकोसिस्टम का मुख्य स्ट्रीमिंग सर्वर है और इसे नियंत्रित डिवाइस पर इंस्टॉल किया जाता है। यह Harrowfen क्लाइंट को कई तरह के डिवाइस से जोड़ता है ताकि गेमिंग, क्रिएशन, मीडिया, रिमोट कंट्रोल आदि के लिए अधिक सशक्त स्ट्रीमिंग क्षमताएँ मिल सकें।</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>अभी देखें</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>चित्र और स्ट्रीमिंग</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>इन-हाउस कैप्चर तकनीक</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>उन्नत WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>उन्नत AMD एन्कोडिंग</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>स्लाइस्ड एन्कोडिंग</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>कम-विलंबता मोड</translation>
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
        <translation>इनपुट और इंटरैक्शन</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>नेटिव टच</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>नेटिव पेन</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>प्रिसिज़न टचपैड</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>वर्चुअल माउस</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense कंट्रोलर</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD हैप्टिक्स</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>सुपर मेनू</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>ऑडियो और सहयोग</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>इमर्सिव ऑडियो</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>ऑडियो हैप्टिक्स</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>रिमोट माइक्रोफ़ोन</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>क्लिपबोर्ड सिंक</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>फ़ोल्डर शेयरिंग</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>क्लाइंट</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>क्लाइंट ऐप्लिकेशन स्ट्रीमिंग सर्वर के लिए नियंत्रक का काम करते हैं।</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>मित्र लिंक</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>समुदाय द्वारा उन्नत Android क्लाइंट, जिसमें मोबाइल इनपुट, कंट्रोलर सपोर्ट और इंटरफ़ेस सुविधाओं का एक अलग दृष्टिकोण है।</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>HarmonyOS NEXT के लिए बना पहला Corvantis क्लाइंट, जो HarmonyOS पर Corvantis की शुरुआत करता है और Harrowfen इकोसिस्टम के साथ संगत है।</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>एक वर्चुअल नेटवर्किंग टूल जो Corvantis क्लाइंट को सार्वजनिक इंटरनेट के ज़रिए Duduveri सर्वर से जोड़ता है, जब वे एक ही LAN पर न हों।</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>कोई बाहरी ब्राउज़र उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>लोकल नेटवर्क</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>रिमोट नेटवर्क</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 नेटवर्क</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>अन्य नेटवर्क</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>स्वचालित (डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>फ़ॉलबैक के साथ स्वचालित चयन</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>डायरेक्ट लॉन्च</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>छिपा हुआ</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>गेम फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>गेम लॉन्च करें</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>गेम बंद करें</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>डायरेक्ट लॉन्च</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>होस्ट चुनते ही इस ऐप को तुरंत लॉन्च करें, ऐप चयन ग्रिड को छोड़कर।</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>गेम छिपाएँ</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>इस गेम को ऐप ग्रिड से छिपाएँ। छिपे हुए गेम देखने के लिए होस्ट पर राइट-क्लिक करें और %1 चुनें।</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>गेम फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>गेम बंद करें</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>कोई ऐप नहीं</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>लगता है इस कंप्यूटर पर कोई ऐप्लिकेशन नहीं है या कुछ ऐप्लिकेशन छिपे हुए हैं</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>इस PC से कनेक्ट करने के लिए IP पता चुनें:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>क्या आप वाकई %1 बंद करना चाहते हैं? सहेजी न गई कोई भी प्रगति खो जाएगी।</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>डिस्प्ले सेटिंग्स</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>डिस्प्ले चुनें:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD डिस्प्ले</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>स्क्रीन संयोजन मोड:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>फ़ोटोग्राफ़ी</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>एनिमे</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>कोई बैकग्राउंड नहीं</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>बैकग्राउंड शैली चुनें</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>कंप्यूटर सूची पर दिखाए जाने वाले रैंडम बैकग्राउंड की शैली चुनें। आप इसे कभी भी सॉफ़्टवेयर सेटिंग्स में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>बाद में तय करें</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>आपके PC या नेटवर्क कनेक्शन के लिए बहुत अधिक मान सेट करने से लैग, अटकना या त्रुटियाँ हो सकती हैं।</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>रिज़ॉल्यूशन और FPS</translation>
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
        <translation>नेटिव</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>नेटिव (नॉच को छोड़कर)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>कस्टम रिज़ॉल्यूशन GeForce Experience द्वारा आधिकारिक रूप से समर्थित नहीं हैं, इसलिए यह आपके होस्ट डिस्प्ले का रिज़ॉल्यूशन सेट नहीं करेगा। आपको गेम में रहते हुए इसे मैन्युअल रूप से सेट करना होगा।</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>ऐसे रिज़ॉल्यूशन जो आपके क्लाइंट या होस्ट PC द्वारा समर्थित नहीं हैं, स्ट्रीमिंग त्रुटियाँ पैदा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>कस्टम रिज़ॉल्यूशन दर्ज करें:</translation>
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
        <translation>कस्टम (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>कस्टम फ़्रेम रेट दर्ज करें:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>नेटवर्क और स्थिरता</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>ये सेटिंग्स अगली स्ट्रीम पर लागू होती हैं। बिटरेट समायोजन और पैकेट लॉस सुरक्षा को अलग-अलग इस्तेमाल किया जा सकता है।</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>बिटरेट अपने आप समायोजित करें (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>नेटवर्क में भीड़ होने पर संगत Duduveri होस्ट को नीचे दी गई सीमा तक वीडियो बिटरेट कम करने देता है।</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>वीडियो बिटरेट सीमा</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>वीडियो बिटरेट</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR द्वारा चुना जा सकने वाला उच्चतम वीडियो बिटरेट। FEC अतिरिक्त बैंडविड्थ जोड़ता है।</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>धीमे कनेक्शन पर बिटरेट कम करें। चित्र की गुणवत्ता बढ़ाने के लिए बिटरेट बढ़ाएँ।</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>अनुशंसित बिटरेट रिज़ॉल्यूशन और फ़्रेम रेट के अनुसार बदलता है। मान दर्ज करने पर वह स्थिर रहता है।</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>रिज़ॉल्यूशन या फ़्रेम रेट बदलने पर आपका चुना हुआ मान बना रहता है।</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>अनुशंसित बिटरेट का उपयोग करें (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>पैकेट लॉस सुरक्षा (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>होस्ट की FEC सेटिंग्स का उपयोग करें। संगत होस्ट आवश्यक है; अन्यथा उसका डिफ़ॉल्ट व्यवहार उपयोग होता है।</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>संगत होस्ट से नेटवर्क फ़ीडबैक के आधार पर रिडंडेंसी चुनने को कहें। अन्यथा उसका डिफ़ॉल्ट व्यवहार उपयोग होता है।</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>आपका तय प्रतिशत होस्ट की FEC सेटिंग्स पर प्राथमिकता रखता है। 0% FEC को बंद करता है; अधिक मान वीडियो डेटा के अनुपात में अधिक बैंडविड्थ जोड़ते हैं। संगत होस्ट आवश्यक है।</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>होस्ट डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>स्थिर FEC प्रतिशत</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>सुधार</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>वीडियो AI-एन्हांसमेंट (GPU द्वारा समर्थित नहीं)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>वीडियो AI-एन्हांसमेंट (प्रायोगिक)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>वीडियो AI-एन्हांसमेंट</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>GPU की AI-एन्हांसमेंट क्षमताओं का उपयोग करके वीडियो गुणवत्ता बेहतर करें।</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>यह सुविधा प्रभावी ढंग से अपस्केल करती है, कम्प्रेशन की खामियाँ घटाती है और स्ट्रीम की गई सामग्री की स्पष्टता बढ़ाती है।</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>नोट:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>यदि उपलब्ध हो, तो सुनिश्चित करें कि आपके GPU ड्राइवर कॉन्फ़िगरेशन में उपयुक्त सेटिंग्स (जैसे RTX Video enhancement) चालू हैं।</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>उपयोग किए गए GPU के आधार पर HDR रेंडरिंग में कई तरह की समस्याएँ हैं; हम इस पर काम कर रहे हैं, लेकिन फ़िलहाल नॉन-HDR उपयोग करने की सलाह देते हैं।</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>ध्यान दें कि बैटरी पर चल रहे लैपटॉप पर इस सुविधा का उपयोग करने से बैटरी काफ़ी तेज़ी से खत्म हो सकती है।</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>स्ट्रीम रिज़ॉल्यूशन स्केल</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>स्ट्रीम को चुने गए रिज़ॉल्यूशन से कम पर रेंडर करता है और क्लाइंट पर उसे अपस्केल करता है।</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>रिमोट ओवरराइड</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>इंटरनेट पर स्ट्रीमिंग करते समय ऊपर दिए गए मानों के स्थान पर उपयोग होते हैं।</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>रिमोट रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>रिमोट फ़्रेम रेट</translation>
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
        <translation>पेयर होने के बाद से %1 की पहचान बदल गई है: इसे फिर से इंस्टॉल किया गया है, या इसके पते पर कोई दूसरा कंप्यूटर जवाब दे रहा है। फिर से पेयर करने पर इसकी नई पहचान पर भरोसा किया जाएगा।</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>कंप्यूटर %1 पेयर नहीं है। गेम सूची प्राप्त करने से पहले पेयर करने के लिए Corvantis खोलें।</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC से कनेक्शन स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>पेयर हो रहा है... कृपया %2 पर &apos;%1&apos; दर्ज करें।</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>पेयरिंग सफलतापूर्वक पूरी हुई</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 पहले से पेयर है</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 से कनेक्ट करने में विफल</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>कंप्यूटर %1 पेयर नहीं है। स्ट्रीमिंग से पहले पेयर करने के लिए Corvantis खोलें।</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 से कनेक्ट करने में विफल</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ऐप बंद करना विफल, कारण: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC से कनेक्शन स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>ऐप बंद किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>कंप्यूटर %1 पेयर नहीं है। स्ट्रीमिंग से पहले पेयर करने के लिए Corvantis खोलें।</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 से कनेक्ट करने में विफल</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ऐप बंद करना विफल, कारण: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>ऐप्लिकेशन %1 नहीं मिला</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC से कनेक्शन स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>ऐप सूची लोड हो रही है...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>क्या आप वाकई %1 बंद करना चाहते हैं? सहेजी न गई कोई भी प्रगति खो जाएगी।</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>ओपन सोर्स और संगतता सूचना</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>हम जानते हैं कि ओपन सोर्स आसान नहीं है। हर सुविधा, हर परीक्षण, हर उत्तर और हर रखरखाव अपडेट में असली लोगों का समय और मेहनत लगती है। Harrowfen, GPLv3 का पालन करता है ताकि हर उपयोगकर्ता सोर्स प्राप्त कर सके, सॉफ़्टवेयर को समझ सके, उसे स्वतंत्र रूप से बदल सके और इन स्वतंत्रताओं को आगे बढ़ा सके।</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>स्वतंत्रता और ज़िम्मेदारी</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>मूल कॉपीराइट और लाइसेंस सूचनाएँ बनाए रखें।</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>स्पष्ट रूप से बताएँ कि आपने क्या बदला है।</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>संशोधित या बाइनरी संस्करण वितरित करते समय, GPLv3 की आवश्यकता के अनुसार संबंधित सोर्स उपलब्ध कराएँ।</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>ऐसी अतिरिक्त शर्तें न लगाएँ जो आगे के उपयोग, अध्ययन, संशोधन या पुनर्वितरण को सीमित करें।</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>हम उल्लंघनों का समर्थन नहीं करेंगे</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>जिस सॉफ़्टवेयर द्वारा GPL का उल्लंघन पुष्ट हो चुका है और जिसके वितरक उल्लंघन सुधारने से इनकार करते हैं, उसके लिए Harrowfen कोई समर्पित संगतता कार्य, अनुशंसा, प्रचार या बंडलिंग प्रदान नहीं करेगा।</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>इसका उद्देश्य टकराव पैदा करना नहीं है। यह योगदानकर्ताओं के काम और हर उपयोगकर्ता के सोर्स को प्राप्त करने, जाँचने और बदलने के अधिकार की रक्षा करता है।</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>यदि किसी प्रोजेक्ट का प्राधिकरण, सोर्स की उपलब्धता या लाइसेंस स्थिति अभी सत्यापित नहीं की जा सकती, तो समुदाय सावधानी बरतेगा और उसके डेवलपर्स से स्पष्टीकरण का स्वागत करता है। हम बिना प्रमाण के किसी प्रोजेक्ट को उल्लंघनकारी नहीं कहेंगे।</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>समुदाय समझौता</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfen समुदाय स्थानों में, इस सॉफ़्टवेयर का उपयोग अवैध गतिविधियों, गेम में धोखाधड़ी, चीट विकसित करने या बाँटने, या दूसरों के अधिकारों का उल्लंघन करने वाले आचरण के लिए करना प्रतिबंधित है और इसे समुदाय का समर्थन नहीं मिलेगा।</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>ओपन-सोर्स लाइसेंस और मूल लेखकों के कॉपीराइट का सम्मान करें।</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>समुदाय में ऐसे सॉफ़्टवेयर का प्रचार न करें जिसके अनसुलझे लाइसेंस उल्लंघन पुष्ट हो चुके हैं।</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>सॉफ़्टवेयर साझा करते समय, जहाँ तक संभव हो, उसके प्रोजेक्ट का सोर्स और लाइसेंस जानकारी शामिल करें।</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>वास्तव में मुक्त और ओपन-सोर्स विकल्पों का उपयोग करें, उन्हें बेहतर बनाएँ और उनमें योगदान दें।</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>यदि किसी प्रोग्राम की लाइसेंस स्थिति स्पष्ट नहीं है, तो उसका प्रचार करने से पहले समुदाय से पूछें।</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>अंतिम बात</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>सॉफ़्टवेयर की स्वतंत्रता अपने आप नहीं टिकती। यह हर डेवलपर की लगन और हर उपयोगकर्ता के इसका सम्मान और रक्षा करने के चुनाव से जीवित रहती है। ओपन-सोर्स समुदाय को मुक्त, पारदर्शी और स्वागतपूर्ण बनाए रखने में मदद करने, और इसे बनाने वाले लोगों का सम्मान करने के लिए धन्यवाद।</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen ओपन सोर्स समुदाय के अनुरक्षक</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; होस्ट पता नहीं है।</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>पेयरिंग विफल रही। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>यह होस्ट अब ज्ञात नहीं है।</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>पेयर किया गया</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>पेयर नहीं है</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>रिपोर्ट नहीं किया गया</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>नाम: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>स्थिति: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>सक्रिय पता: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>पेयर नाम: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>लोकल पता: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>रिमोट पता: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 पता: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>मैन्युअल पता: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC पता: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>पेयर स्थिति: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>चल रहे गेम की ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS पोर्ट: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>डिस्प्ले</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>डिस्प्ले मोड</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>फ़ुलस्क्रीन आम तौर पर सबसे अच्छा प्रदर्शन देता है, लेकिन बॉर्डरलेस विंडो macOS Spaces, Alt+Tab, स्क्रीनशॉट टूल, ऑन-स्क्रीन ओवरले आदि जैसी सुविधाओं के साथ बेहतर काम कर सकता है।</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>फ़ुलस्क्रीन</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>बॉर्डरलेस विंडो</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(अनुशंसित)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>स्ट्रेच प्रस्तुति</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>क्लाइंट और होस्ट PC दोनों के आस्पेक्ट रेशियो को अनदेखा करता है, जो केवल Full-SBS (आम तौर पर प्रति आँख 1920x1080, यानी कुल 3840x1080 रिज़ॉल्यूशन) का समर्थन करने वाले AR/XR डिवाइस पर Half-SBS (Side-By-Side) 3D सिग्नल दिखाने के लिए आवश्यक है</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync बंद करने से सब-फ़्रेम रेंडरिंग विलंबता संभव होती है, लेकिन इससे स्क्रीन टियरिंग दिख सकती है</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>फ़्रेम पेसिंग</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>फ़्रेम पेसिंग बहुत जल्दी आने वाले फ़्रेम को विलंबित करके माइक्रो-स्टटर कम करती है</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>फ़्रेम पेसिंग उपयोग करने के लिए V-Sync चालू करें।</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR चालू करें</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>स्ट्रीम HDR-सक्षम होगी, लेकिन कुछ गेम में HDR मोड चालू करने के लिए आपके होस्ट PC पर HDR मॉनिटर आवश्यक हो सकता है।</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>इस PC पर HDR स्ट्रीमिंग समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) मानक HDR फ़ॉर्मेट है। होस्ट पर HDR सक्रिय न होने पर HLG, SDR डिस्प्ले के साथ बेहतर संगतता देता है।</translation>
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
        <translation>Windows, Linux, macOS और Steam Link के लिए Harrowfen का क्रॉस-प्लेटफ़ॉर्म डेस्कटॉप क्लाइंट</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>फ़ोन, टैबलेट, TV, कार हेड यूनिट और Meta Quest डिवाइस के लिए Harrowfen का Android क्लाइंट</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>फ़ोन, टैबलेट और 2-इन-1 डिवाइस के लिए Harrowfen का नेटिव HarmonyOS NEXT क्लाइंट</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>iPhone और iPad के लिए टच-केंद्रित और कंट्रोलर-अनुकूल Quillmere क्लाइंट</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>उन्नत HDR, ऑडियो, क्लिपबोर्ड और इनपुट पथों वाला Harrowfen का नेटिव macOS क्लाइंट</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android फ़ोन</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android टैबलेट</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV बॉक्स</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android हेड यूनिट</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS फ़ोन</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS टैबलेट</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-इन-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>उन्नत HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>स्मार्ट बिटरेट</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>डेस्कटॉप सहयोग</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense हैप्टिक्स</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>सटीक फ़्रेम सिंक</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>ऑडियो हैप्टिक्स</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>सुपर मेनू</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>नेटिव टच</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>नेटिव पेन</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>रिमोट माइक्रोफ़ोन</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>जायरो एमिंग</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>टच-केंद्रित इंटरफ़ेस</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>कंट्रोलर-अनुकूल</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>स्ट्रीम के अंदर विजेट</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>इमेज एन्हांसमेंट</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>इमर्सिव ऑडियो</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>क्लिपबोर्ड सिंक</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>कम-विलंबता इनपुट</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>अभी देखें</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>समर्थित प्लेटफ़ॉर्म</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>प्रमुख क्षमताएँ</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>आधिकारिक लिंक</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Harrowfen ओपन सोर्स समुदाय के बारे में</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>आधार:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>— कम-विलंबता स्ट्रीमिंग, सटीक सिंक्रनाइज़ेशन और व्यापक HDR प्रस्तुति को एक साथ लाने के लिए।</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>जोड़ें:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>— गेमिंग, क्रिएशन और रिमोट कंट्रोल के लिए एक ही इनपुट पथ में।</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>एक साथ लाएँ:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>— स्ट्रीमिंग को मनोरंजन से आगे क्रिएशन और सहयोग तक ले जाने के लिए।</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>होस्ट फ़ाइलें Explorer में तैयार हैं।</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>इस सेशन के लिए होस्ट फ़ाइलें माउंट नहीं हैं।</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>होस्ट फ़ाइलें Explorer में नहीं खुल सकीं।</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>फ़ाइल मैपिंग क्षमता उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>अमान्य फ़ाइल मैपिंग VFS आइटम ID: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>होस्ट फ़ाइलें तैयार हैं।</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>होस्ट फ़ाइलें तैयार हैं। कुछ बड़े या गहराई वाले आइटम छोड़ दिए गए।</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>होस्ट फ़ाइलें Explorer में तैयार हैं। कुछ बड़े या गहराई वाले आइटम छोड़ दिए गए।</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>होस्ट फ़ाइलें उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>होस्ट फ़ाइलों की लोकल कॉपी रीफ़्रेश नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>होस्ट फ़ाइलों की लोकल कॉपी नहीं बनाई जा सकी।</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>होस्ट फ़ाइलें कॉपी नहीं हो सकीं।</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>लोकल फ़ाइल में लिखा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis का बिल्ट-इन होस्ट फ़ाइल ब्राउज़र अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>सक्रिय होस्ट सेशन के बिना होस्ट फ़ाइलें माउंट नहीं की जा सकतीं।</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>होस्ट फ़ाइलें माउंट नहीं की जा सकतीं, क्योंकि रिमोट फ़ाइल ट्री उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>होस्ट फ़ाइलें माउंट करने के लिए कोई प्रोवाइडर उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>फ़ाइल मैपिंग प्रोटोकॉल क्लाइंट उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>शेयर किया गया फ़ोल्डर नहीं मिला</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>रिमोट आइटम नहीं मिला</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>पढ़ने के लिए फ़ोल्डर नहीं खोला जा सकता</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>रीड हैंडल खुला नहीं है</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>फ़ोल्डर पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>होस्ट फ़ाइलों का फ़ोल्डर नहीं खुल सका।</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>क्षमता उत्तर मान्य JSON नहीं था: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>होस्ट पता, HTTPS पोर्ट, प्रमाणपत्र या UUID मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>फ़ाइल मैपिंग क्षमता प्राप्त करते समय समय समाप्त</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>फ़ाइल मैपिंग क्षमता उत्तर बहुत बड़ा है</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>फ़ाइल मैपिंग होस्ट प्रमाणपत्र मेल नहीं खाता</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>फ़ाइल मैपिंग क्षमता रीडायरेक्ट की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>क्षमता अनुरोध HTTP %1 के साथ विफल: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>फ़ाइल मैपिंग WebSocket अपग्रेड अस्वीकार किया गया: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>फ़ाइल मैपिंग WebSocket accept हेडर अमान्य है</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>फ़ाइल मैपिंग WebSocket अपग्रेड उत्तर बहुत बड़ा है</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>फ़ाइल मैपिंग WebSocket अपग्रेड की प्रतीक्षा में समय समाप्त</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>फ़ाइल मैपिंग क्षमता उपलब्ध नहीं है: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>फ़ाइल मैपिंग सेशन URL अमान्य है</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>फ़ाइल मैपिंग TLS कनेक्शन खोलते समय समय समाप्त</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>फ़ाइल मैपिंग WebSocket अपग्रेड अनुरोध लिखने में विफल</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>फ़ाइल मैपिंग WebSocket सेशन कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>फ़ाइल मैपिंग WebSocket संदेश लिखने में विफल</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>एक फ़ाइल मैपिंग RPC पहले से चल रहा है</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>फ़ाइल मैपिंग RPC उत्तर की ID अनुरोध से मेल नहीं खाती</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>अप्रत्याशित फ़ाइल मैपिंग RPC उत्तर: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>फ़ाइल मैपिंग RPC ने त्रुटि लौटाई</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>असमर्थित WebSocket फ़्रेम फ़्लैग</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>होस्ट से मास्क किया हुआ WebSocket फ़्रेम प्राप्त हुआ</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>अप्रत्याशित WebSocket opcode %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>अमान्य WebSocket फ़्रेम लंबाई</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket फ़्रेम बहुत बड़ा है</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>अमान्य WebSocket कंट्रोल फ़्रेम</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>होस्ट ने WebSocket बंद कर दिया</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket संदेश बहुत बड़ा है</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>अप्रत्याशित WebSocket टेक्स्ट फ़्रेम</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>अप्रत्याशित WebSocket continuation फ़्रेम</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket टेक्स्ट मान्य UTF-8 नहीं था</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>WebSocket फ़्रेम की प्रतीक्षा में समय समाप्त</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocket pong लिखने में विफल</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket उत्तर मान्य JSON नहीं था: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>अप्रत्याशित फ़ाइल मैपिंग smoke उत्तर: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>कोई होस्ट फ़ोल्डर शेयर नहीं है। होस्ट PC पर किसी फ़ोल्डर पर राइट-क्लिक करें और उसे Corvantis के साथ शेयर करें।</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>होस्ट फ़ाइल शेयरिंग चालू है, लेकिन अभी तैयार नहीं है।</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>होस्ट फ़ाइल शेयरिंग सेशन टोकन की प्रतीक्षा कर रही है। थोड़ी देर में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>शेयर नहीं किया गया</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>होस्ट फ़ाइल शेयरिंग जाँची नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>शुरू हो रहा है</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>होस्ट फ़ाइलें तैयार हैं। इस सेशन में शेयर किए गए फ़ोल्डर केवल पढ़ने के लिए हैं।</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>होस्ट फ़ाइलें नहीं खुल सकीं।</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>होस्ट फ़ाइलों से कनेक्ट नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>होस्ट फ़ाइलों का रूट फ़ोल्डर सूचीबद्ध नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>होस्ट फ़ाइलें तैयार नहीं की जा सकीं।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खुला</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>होस्ट फ़ाइलें तैयार हैं।</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>यह होस्ट फ़ाइल साझा करने की सुविधा नहीं देता।</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>ऑन-स्क्रीन कीबोर्ड</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>स्पेस</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR ब्राइटनेस प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Tolvane Duduveri के वर्चुअल डिस्प्ले द्वारा उपयोग किए जाने वाले डिस्प्ले मेटाडेटा को नियंत्रित करता है।</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR सक्रिय</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>उपयोग के लिए HDR चालू करें</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>होस्ट डिफ़ॉल्ट उपयोग करें</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>क्लाइंट डिस्प्ले अपने आप पहचानें</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>ब्राइटनेस मैन्युअल रूप से सेट करें</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>कोई ब्राइटनेस मान नहीं भेजे जाते। Tolvane Duduveri अपने कॉन्फ़िगर किए गए डिफ़ॉल्ट उपयोग करेगा।</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>स्ट्रीमिंग शुरू होने पर HDR डिस्प्ले पहचाना जाता है। स्वचालित पहचान फ़िलहाल Windows पर उपलब्ध है।</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>डिस्प्ले पहचान उपलब्ध न होने या गलत मेटाडेटा रिपोर्ट करने पर कैलिब्रेट किए गए मान उपयोग करें।</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>पीक ब्राइटनेस</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>न्यूनतम ब्राइटनेस</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>फ़ुल-फ़्रेम ब्राइटनेस</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR ल्यूमिनेंस रेंज</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>परसेप्चुअल PQ स्केल · समायोजित करने के लिए मार्कर खींचें। स्थितियाँ HDR सिग्नल स्तर दिखाती हैं, स्क्रीन की वास्तविक ब्राइटनेस नहीं।</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR सफ़ेद</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ सीमा</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>फ़ुल फ़्रेम</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>पीक</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>मान इस क्रम में दर्ज करें: न्यूनतम ≤ फ़ुल-फ़्रेम ≤ पीक ब्राइटनेस।</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR समर्थित नहीं</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>सभी ऐप देखें</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>PC स्थिति: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>कनेक्शन IP चुनें</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>PC जगाएँ</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>नेटवर्क जाँचें</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC का नाम बदलें</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC हटाएँ</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>विवरण देखें</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>बैकग्राउंड के रूप में केवल लोकल इमेज फ़ाइलें उपयोग की जा सकती हैं</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>चुनी गई इमेज फ़ाइल उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>असमर्थित इमेज फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>चुनी गई इमेज डिकोड नहीं हो सकी</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>अमान्य बैकग्राउंड इमेज URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>बैकग्राउंड इमेज 20 MiB से बड़ी है</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>बैकग्राउंड सर्वर ने खाली उत्तर लौटाया</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>बैकग्राउंड इमेज लोड नहीं हो सकी। कृपया कोई दूसरी इमेज आज़माएँ।</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>बैकग्राउंड इमेज डिकोड नहीं हो सकी</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>बैकग्राउंड इमेज अब उपलब्ध नहीं है। कृपया इसे रीफ़्रेश करके फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>बैकग्राउंड एक्सपोर्ट फ़ोल्डर नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>फ़ाइल नहीं लिखी जा सकी</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>स्वचालित (अनुशंसित)</translation>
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
        <translation>वीडियो कोडेक</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>ऑडियो सेटिंग्स</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>ऑडियो कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>स्टीरियो</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 सराउंड साउंड</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 सराउंड साउंड</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 सराउंड साउंड</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>स्ट्रीमिंग के दौरान होस्ट PC के स्पीकर म्यूट करें</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>इस सेटिंग को लागू करने के लिए आपको वर्तमान में चल रहा कोई भी गेम रीस्टार्ट करना होगा</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>जब Corvantis सक्रिय विंडो न हो तब ऑडियो स्ट्रीम म्यूट करें</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>जब आप Alt+Tab से स्ट्रीम से बाहर जाते हैं या किसी दूसरी विंडो पर क्लिक करते हैं, तो Corvantis का ऑडियो म्यूट करता है।</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>माइक्रोफ़ोन स्ट्रीमिंग चालू करें (परीक्षण)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>स्क्रीन संयोजन मोड</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane डिस्प्ले नियंत्रण</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>होस्ट सेटिंग्स</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>स्ट्रीमिंग के लिए गेम सेटिंग्स ऑप्टिमाइज़ करें</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>स्ट्रीम समाप्त होने के बाद होस्ट PC पर ऐप बंद करें</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>स्ट्रीम समाप्त करने पर यह आपके द्वारा स्ट्रीम किए जा रहे ऐप या गेम को बंद कर देगा। सहेजी न गई सारी प्रगति खो जाएगी!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>बैकग्राउंड इमेज चुनें</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>इमेज फ़ाइलें (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>सॉफ़्टवेयर सेटिंग्स</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>विंडो डिस्प्ले मोड</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>चुनें कि ऐप्लिकेशन शुरू होने पर Corvantis कैसे खुले।</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>मैक्सिमाइज़्ड</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>फ़ुलस्क्रीन</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>विंडो की स्थिति और आकार याद रखें</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>अगली बार Corvantis शुरू होने पर विंडो की पिछली स्थिति और आकार बहाल करें।</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>बैकग्राउंड इमेज</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>कंप्यूटर सूची और साझा ऐप्लिकेशन पेजों पर दिखने वाला बैकग्राउंड चुनें।</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>बैकग्राउंड स्रोत</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>फ़ोटोग्राफ़ी, एनिमे, कस्टम API, लोकल इमेज या कोई बैकग्राउंड नहीं चुनें।</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>फ़ोटोग्राफ़ी (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>एनिमे (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>कस्टम API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>लोकल इमेज</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>कोई बैकग्राउंड नहीं</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>बैकग्राउंड ओवरले अपारदर्शिता</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>बैकग्राउंड इमेज पर गहरे ओवरले की अपारदर्शिता समायोजित करें। 0% इमेज को साफ़ रखता है; 100% इसे पूरी तरह गहरा कर देता है।</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>बैकग्राउंड इमेज API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>इमेज API या सीधा इमेज URL दर्ज करें। खाली छोड़ने पर फ़ोटोग्राफ़ी बहाल हो जाती है।</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>लोकल बैकग्राउंड इमेज</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>JPG, PNG, WebP या BMP इमेज चुनें। बैकग्राउंड बदलने के लिए आप किसी एक इमेज को कंप्यूटर सूची पर खींचकर भी छोड़ सकते हैं।</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>इमेज चुनें</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>डिफ़ॉल्ट बैकग्राउंड बहाल करें</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>कस्टम API और लोकल इमेज हटाएँ, फिर फ़ोटोग्राफ़ी पर लौटें।</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>डिफ़ॉल्ट बहाल करें</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>सूचनाएँ और इंटीग्रेशन</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>कनेक्शन गुणवत्ता चेतावनियाँ दिखाएँ</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>कॉन्फ़िगरेशन चेतावनियाँ दिखाएँ</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence इंटीग्रेशन</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>आप जिस गेम को स्ट्रीम कर रहे हैं उसका नाम दिखाने के लिए आपकी Discord स्थिति अपडेट करता है।</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>स्ट्रीमिंग के दौरान डिस्प्ले चालू रखें</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>स्ट्रीमिंग के दौरान स्क्रीनसेवर शुरू होने या डिस्प्ले के स्लीप में जाने से रोकता है।</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>अपडेट की अपने आप जाँच करें</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>ऐप शुरू होने पर Corvantis के नए संस्करणों की जाँच करें।</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>माउस</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>गेम के बजाय रिमोट डेस्कटॉप के लिए माउस ऑप्टिमाइज़ करें</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>यह क्लाइंट के माउस कर्सर को कैप्चर किए बिना सहज माउस नियंत्रण देता है। यह रिमोट डेस्कटॉप उपयोग के लिए आदर्श है, लेकिन अधिकांश गेम में काम नहीं करेगा।</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>स्ट्रीमिंग के दौरान आप इसे Ctrl+Alt+Shift+M से चालू/बंद कर सकते हैं।</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>नोट: GeForce Experience में एक बग के कारण, यदि आपके होस्ट PC में कई मॉनिटर हैं तो यह विकल्प शायद ठीक से काम न करे।</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>लोकल कर्सर दिखाएँ</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>यह क्लाइंट के माउस कर्सर को स्ट्रीम में दिखाता है।</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>स्ट्रीमिंग के दौरान आप इसे Ctrl+Alt+Shift+C से चालू/बंद कर सकते हैं।</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>बाएँ और दाएँ माउस बटन की अदला-बदली करें</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt और Win कुंजियों की अदला-बदली करें</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>माउस स्क्रॉल की दिशा उलटें</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>सिस्टम कीबोर्ड शॉर्टकट कैप्चर करें</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>यह स्ट्रीमिंग के दौरान Alt+Tab जैसे सिस्टम-व्यापी कीबोर्ड शॉर्टकट कैप्चर करने देता है, जिन्हें सामान्यतः क्लाइंट OS संभालता है।</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>नोट: Windows पर Ctrl+Alt+Del जैसे कुछ कीबोर्ड शॉर्टकट किसी भी ऐप्लिकेशन द्वारा इंटरसेप्ट नहीं किए जा सकते, Corvantis द्वारा भी नहीं।</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>कैप्चर मोड</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>चुनें कि सिस्टम कीबोर्ड शॉर्टकट कब कैप्चर किए जाएँ।</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>फ़ुलस्क्रीन में</translation>
    </message>
    <message>
        <source>always</source>
        <translation>हमेशा</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>टच इनपुट</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>टचस्क्रीन को वर्चुअल ट्रैकपैड के रूप में उपयोग करें</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>चुने जाने पर टचस्क्रीन ट्रैकपैड की तरह काम करती है। न चुने जाने पर टचस्क्रीन सीधे माउस पॉइंटर को नियंत्रित करती है।</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>उपलब्ध होने पर प्रिसिज़न टचपैड इनपुट उपयोग करें</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>संगत Duduveri होस्ट को नेटिव मल्टी-टच ट्रैकपैड संपर्क भेजता है। असमर्थित डिवाइस और होस्ट पॉइंटर इनपुट पर लौट आते हैं। बदलाव अगली स्ट्रीम पर लागू होंगे।</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense हैप्टिक्स</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>USB से जुड़े DualSense के चैनल 3 और 4 पर मूल रूप से बनाया गया PCM भेजता है। कनेक्ट करने से पहले एंडपॉइंट जाँचा जाता है। बदलाव अगली स्ट्रीम पर लागू होंगे।</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>एक संक्षिप्त विश्लेषित हैप्टिक्स सिग्नल प्राप्त करता है और उसे जुड़े कंट्रोलर की वाइब्रेशन मोटरों से चलाता है। बदलाव अगली स्ट्रीम पर लागू होंगे।</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>भौतिक DualSense (नेटिव HD हैप्टिक्स)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>सिम्युलेटेड DualSense (विश्लेषित वाइब्रेशन)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>गेमपैड सेटिंग्स</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>गेमपैड के A/B और X/Y बटन की अदला-बदली करें</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>यह गेमपैड को Nintendo-शैली के बटन लेआउट में बदल देता है</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>जॉयस्टिक डेडज़ोन</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>इस प्रतिशत से कम स्टिक झुकाव को अनदेखा करता है, जैसे ड्रिफ़्ट करती स्टिक की भरपाई के लिए। 0% स्टिक इनपुट को बिना बदले भेजता है।</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>गेमपैड #1 को हमेशा कनेक्टेड रखें</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>एक गेमपैड को होस्ट से हमेशा जुड़ा रहने के लिए बाध्य करता है, भले ही इस PC से वास्तव में कोई गेमपैड न जुड़ा हो।</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>यह विकल्प केवल तभी चालू करें जब आप ऐसा गेम स्ट्रीम कर रहे हों जो शुरू होने के बाद गेमपैड जोड़ने का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>&apos;%1&apos; बटन दबाए रखकर गेमपैड से माउस नियंत्रण चालू करें</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>इसके बंद रहने पर, %1 दबाए रखने से इसके बजाय स्ट्रीम के अंदर का ओवरले मेनू खुलता है।</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis के बैकग्राउंड में होने पर भी गेमपैड इनपुट प्रोसेस करें</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis को गेमपैड इनपुट कैप्चर करने देता है, भले ही वह फ़ोकस वाली वर्तमान विंडो न हो</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>गेमपैड से बाहर निकलने का संयोजन</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>चुनें कि कौन-सा बटन संयोजन स्ट्रीमिंग से बाहर निकले। डिफ़ॉल्ट आपके डिवाइस पर काम न करे तो विकल्प उपयोग करें।</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>वीडियो पाइपलाइन</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>वीडियो डिकोडर</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>सॉफ़्टवेयर डिकोडिंग बाध्य करें</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>हार्डवेयर डिकोडिंग बाध्य करें</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>रेंडरर</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 चालू करें</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>डेस्कटॉप और ज़्यादा टेक्स्ट वाले गेम स्ट्रीम करने के लिए अच्छा, लेकिन तेज़ गति वाले गेम के लिए अनुशंसित नहीं।</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>नेटवर्क</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>लोकल नेटवर्क पर PC अपने आप खोजें (अनुशंसित)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>अवरुद्ध कनेक्शन अपने आप पहचानें (अनुशंसित)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>निदान</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>स्ट्रीमिंग के दौरान प्रदर्शन आँकड़े दिखाएँ</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>स्ट्रीमिंग के दौरान रीयल-टाइम स्ट्रीम प्रदर्शन जानकारी दिखाएँ।</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>स्ट्रीमिंग के दौरान आप इसे कभी भी %1 या %2 से चालू/बंद कर सकते हैं।</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link या Raspberry Pi पर प्रदर्शन ओवरले समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>ओवरले मेनू की स्थिति</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>गेमपैड कनेक्ट होने पर, जब तक यह अक्षम न हो, %1 दबाए रखने से भी मेनू खुलता है (गेमपैड माउस बंद होना चाहिए)।</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>ऊपरी किनारा</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>दायाँ किनारा</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>बायाँ किनारा</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>फ़्लोटिंग बटन (डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ऑडियो कैप्चर डिवाइस नहीं मिला। GeForce Experience को फिर से इंस्टॉल करने से यह त्रुटि ठीक हो जानी चाहिए।</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>कीबोर्ड नहीं है? ऑन-स्क्रीन कीबोर्ड खोलने के लिए %1 दबाएँ।</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>ओवरले मेनू</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>त्वरित क्रियाएँ</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>मेनू की स्थिति</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>बिटरेट</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>होस्ट फ़ाइलें</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB डिवाइस</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>डिवाइस सक्रिय करें</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>फ़ुलस्क्रीन टॉगल करें</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>माइक्रोफ़ोन</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>गेमपैड माउस</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis बंद करें</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>प्रदर्शन आँकड़े</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>माउस मोड</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>कर्सर दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>माउस छोड़ें</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>क्लिपबोर्ड पेस्ट करें</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>पॉइंटर क्षेत्र लॉक</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>ऊपरी किनारा</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>दायाँ किनारा</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>बायाँ किनारा</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>फ़्लोटिंग बटन</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>कोई डिवाइस नहीं मिला</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>कनेक्ट हो रहा है — रद्द करने के लिए चुनें</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>कनेक्टेड — छोड़ने के लिए चुनें</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>छोड़ा जा रहा है</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>सक्रिय करने के लिए चुनें</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>जाँच हो रही है</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>हिलाएँ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>क्लाइंट पहचान %1 में सहेजी नहीं जा सकी; पेयरिंग नहीं की जा रही</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>होस्ट सूची %1 में सहेजी नहीं जा सकी: फ़ाइल लिखी नहीं जा सकती; पेयरिंग नहीं की जा रही</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>%1 के साथ पेयर हो गया, लेकिन होस्ट सूची %2 में सहेजी नहीं जा सकी; क्लाइंट को यह पेयरिंग याद नहीं रहेगी</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>निर्दिष्ट PC से कनेक्ट नहीं हो सका।</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>इस PC का इंटरनेट कनेक्शन Corvantis को ब्लॉक कर रहा है। इस नेटवर्क से जुड़े रहते हुए इंटरनेट पर स्ट्रीमिंग शायद काम न करे।</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>संभावित समाधानों के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>%1 की ऐप सूची नहीं खुल सकी।</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1 के लिए कोई कनेक्शन IP पता उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>%1 से कनेक्ट करने के लिए IP पता चुनें:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 पर GeForce Experience का संस्करण Corvantis के इस बिल्ड द्वारा समर्थित नहीं है। %1 से स्ट्रीम करने के लिए आपको Corvantis अपडेट करना होगा।</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>खोज रहे हैं</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>कोई कंप्यूटर नहीं</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>स्वचालित PC खोज अक्षम है। अपना PC मैन्युअल रूप से जोड़ें।</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>आपके लोकल नेटवर्क पर संगत होस्ट खोजे जा रहे हैं...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>स्वचालित PC खोज यहाँ उपलब्ध नहीं है। ऊपर दाईं ओर PC जोड़ें बटन (+) से अपने PC को उसके पते द्वारा जोड़ें।</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>कृपया अपने होस्ट PC पर %1 दर्ज करें। पेयरिंग पूरी होने पर यह डायलॉग बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>यदि आपके होस्ट PC पर Duduveri चल रहा है, तो PIN दर्ज करने के लिए Duduveri वेब UI पर जाएँ।</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>क्या आप वाकई &apos;%1&apos; को हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>नेटवर्क परीक्षण नहीं किया जा सका, क्योंकि इस PC से Corvantis के किसी भी कनेक्शन परीक्षण सर्वर तक नहीं पहुँचा जा सका। अपना इंटरनेट कनेक्शन जाँचें या बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>यह नेटवर्क Corvantis को ब्लॉक करता हुआ नहीं लगता। यदि आपको अब भी कनेक्ट करने में परेशानी हो, तो अपने PC की फ़ायरवॉल सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>यदि आप इंटरनेट पर स्ट्रीम करने का प्रयास कर रहे हैं, तो अपने गेमिंग PC पर Corvantis Internet Hosting Tool इंस्टॉल करें और गेमिंग PC का इंटरनेट कनेक्शन जाँचने के लिए उसमें शामिल Internet Streaming Tester चलाएँ।</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>आपके PC का वर्तमान नेटवर्क कनेक्शन Corvantis को ब्लॉक करता हुआ लगता है। इस नेटवर्क से जुड़े रहते हुए इंटरनेट पर स्ट्रीमिंग शायद काम न करे।</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>निम्न नेटवर्क पोर्ट ब्लॉक थे:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis यह पता लगाने के लिए आपके नेटवर्क कनेक्शन का परीक्षण कर रहा है कि कोई आवश्यक पोर्ट ब्लॉक तो नहीं है।</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>इसमें कुछ सेकंड लग सकते हैं…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>इस PC का नया नाम दर्ज करें:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>%1 के लिए कनेक्शन IP नहीं बदला जा सका।</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>फ़ोटोग्राफ़ी बहाल कर दी गई है।</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>लोकल बैकग्राउंड लोड नहीं हो सका। फ़ोटोग्राफ़ी बहाल कर दी गई है।</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>एक बार में एक ही लोकल इमेज छोड़ें।</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>वॉलपेपर सेट करने के लिए छोड़ें</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>वॉलपेपर सहेजें</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>वॉलपेपर रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>कृपया रीफ़्रेश के बीच कम से कम 10 सेकंड प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>सहेजने का स्थान चुनें</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>इमेज फ़ाइलें (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw इमेज (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>इमेज यहाँ सहेजी गई: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>सहेजना विफल: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>सहेजने का परिणाम</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 को जोड़ा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>इसके उत्तर को होस्ट के रूप में नहीं लिया जा सका</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>इसने कोई अद्वितीय ID नहीं भेजी, इसलिए इसे अन्य होस्ट से अलग नहीं किया जा सकता</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PC से मिला PIN मेल नहीं खाया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>होस्ट PC पर पिछला सेशन चलते रहने के दौरान आप पेयर नहीं कर सकते। चल रहे सभी गेम बंद करें या होस्ट PC रीबूट करें, फिर दोबारा पेयर करने का प्रयास करें।</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>पेयरिंग विफल रही। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>पेयरिंग का एक और प्रयास पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience ने त्रुटि लौटाई: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>चल रहा गेम इस PC से शुरू नहीं किया गया था। आपको होस्ट PC पर गेम को मैन्युअल रूप से बंद करना होगा या उस डिवाइस का उपयोग करना होगा जिससे गेम मूल रूप से शुरू किया गया था।</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>कोई बाहरी ब्राउज़र उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>परिवेश की जाँच हो रही है…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP कर्नेल मॉड्यूल लोड नहीं है। डिवाइस शेयर करने पर Corvantis इसे अपने आप लोड करता है।</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB ड्राइवर नहीं चल रहा है। VBoxUSBMon को एडमिनिस्ट्रेटर के रूप में शुरू करें, या Windows रीस्टार्ट करें।</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>बंडल की गई USB शेयरिंग सेवा सत्यापित नहीं हो सकी। Corvantis फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB शेयरिंग परिवेश सत्यापित नहीं हो सका। usbip इंस्टॉलेशन जाँचें।</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB सेवा और ड्राइवर सत्यापित नहीं हो सके। usbipd-win इंस्टॉलेशन जाँचें।</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · तैयार</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · सेवा चल रही है</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>इंस्टॉल है (v%1)। usbipd डेमन नहीं चल रहा है; डिवाइस शेयर करने पर Corvantis इसे शुरू करता है।</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>इंस्टॉल है (v%1)। usbipd सेवा नहीं चल रही है।</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>बंडल की गई USB शेयरिंग सेवा मौजूद नहीं है। Corvantis फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>इंस्टॉल नहीं है। USB डिवाइस शेयर करने के लिए usbip टूल आवश्यक है। अपने डिस्ट्रीब्यूशन का USB/IP पैकेज (usbip-utils या linux-tools) इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>इंस्टॉल नहीं है। USB डिवाइस शेयर करने के लिए usbipd-win आवश्यक है।</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB डिवाइस फ़ॉरवर्डिंग</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>लोकल गेमपैड और अन्य पेरिफ़ेरल को स्ट्रीमिंग होस्ट के साथ शेयर करें। स्ट्रीम के दौरान हर डिवाइस के लिए फ़ॉरवर्डिंग की पुष्टि की जाती है और इसे कभी भी रोका जा सकता है।</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB डिवाइस फ़ॉरवर्डिंग चालू करें</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>बंद होने पर, स्ट्रीमिंग कोई USB फ़ॉरवर्डिंग सेवा न खोजेगी, न शुरू करेगी।</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB शेयरिंग सेवा</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>इंस्टॉल / सुधारें</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>शेयर किए गए डिवाइस</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>चुनें कि कौन-से डिवाइस स्ट्रीमिंग होस्ट पर फ़ॉरवर्ड किए जा सकते हैं। शेयर करने पर यह डिवाइस इस कंप्यूटर से ले लिया जाता है।</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>डिवाइस प्रबंधित करें…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>डिवाइस उपलब्धता</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>macOS द्वारा स्वयं प्रबंधित डिवाइस — कीबोर्ड, माउस, स्टोरेज और कैमरे — &quot;macOS द्वारा उपयोग में&quot; के रूप में दिखाए जाते हैं और एडमिनिस्ट्रेटर अनुमति के बिना शेयर नहीं किए जा सकते।</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>जब कोई डिवाइस शेयर किया जाता है, तो USB/IP ड्राइवर उसे अपने नियंत्रण में ले लेता है और जब तक आप उसे छोड़ते नहीं, वह इस कंप्यूटर पर काम करना बंद कर देता है। पहली बार शेयर करने पर एडमिनिस्ट्रेटर पुष्टि माँगी जाती है; यह अनुमति कुछ मिनटों तक याद रखी जाती है।</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>वॉइस इनपुट</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>माइक्रोफ़ोन ऑडियो USB फ़ॉरवर्डिंग से नहीं जाता। आवाज़ के लिए स्ट्रीम के अंदर की माइक्रोफ़ोन सुविधा उपयोग करें।</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB फ़ॉरवर्डिंग के लिए Windows आवश्यक है।</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>बैकग्राउंड इमेज प्राप्त नहीं हो सकी। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>बैकग्राउंड डाउनलोड का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>अमान्य Pipw रीडायरेक्ट श्रृंखला</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>अमान्य या बहुत बड़ी Pipw इमेज</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw इमेज 20 MiB की सीमा से बड़ी है</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>अमान्य Pipw रीडायरेक्ट</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API ने इमेज रीडायरेक्ट नहीं लौटाया</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw इमेज उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>यह बैकग्राउंड इमेज उपलब्ध नहीं है। कृपया कोई दूसरी इमेज आज़माएँ।</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>इस इंस्टॉलेशन के लिए ऐप के अंदर से अपडेट समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>एक अपडेट पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>अपडेट URL अमान्य है।</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>इस रिलीज़ के लिए अपडेट पैकेज नहीं मिला।</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>अपडेट पैकेज की अखंडता जानकारी अमान्य है।</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>वर्तमान Corvantis फ़ोल्डर में लिखा नहीं जा सकता। Corvantis को लिखने योग्य स्थान पर ले जाएँ, पर्याप्त अनुमतियों के साथ चलाएँ, या अपडेट को मैन्युअल रूप से डाउनलोड और इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>अपडेट के लिए अस्थायी फ़ोल्डर नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>डिस्क पर अपडेट पैकेज नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>अपडेट डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>अपडेट के लिए डिस्क पर पर्याप्त खाली जगह नहीं है। लगभग %1 MB खाली जगह चाहिए।</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>अपडेट के लिए डिस्क की खाली जगह का पता नहीं लगाया जा सका।</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>अपडेट पैकेज को डिस्क पर लिखते समय विफल।</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>अपडेट डाउनलोड हो रहा है... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>अपडेट डाउनलोड हो रहा है... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>अपडेट डाउनलोड करने में विफल: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>अपडेट सत्यापित हो रहा है...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>अपडेट इंस्टॉलर तैयार नहीं हो सका।</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>अपडेटर शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>अपडेट इंस्टॉल हो रहा है और Corvantis रीस्टार्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>डाउनलोड किया गया अपडेट पैकेज सत्यापित नहीं हो सका।</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>डाउनलोड किया गया अपडेट पैकेज अखंडता जाँच में विफल रहा।</translation>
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
        <translation>%1 बंद किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>होस्ट के अनुसार</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Duduveri होस्ट की सेटिंग को ओवरराइड किए बिना उपयोग करें।</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>नो-ऑपरेशन मोड</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>नो-ऑपरेशन मोड भेजें और वर्तमान डिस्प्ले लेआउट बनाए रखें।</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>सक्रियण मोड</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>स्ट्रीमिंग के लिए चुना गया डिस्प्ले सक्रिय करें।</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>प्राथमिक स्ट्रीमिंग मोड</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>चुना गया डिस्प्ले सक्रिय करें और उसे प्राथमिक बनाएँ।</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>द्वितीयक स्ट्रीमिंग मोड</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>वर्तमान प्राथमिक डिस्प्ले बनाए रखें और चुने गए डिस्प्ले को द्वितीयक के रूप में उपयोग करें।</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>एक्सक्लूसिव डिस्प्ले स्ट्रीमिंग मोड</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>केवल चुने गए डिस्प्ले का उपयोग करें और अन्य डिस्प्ले अक्षम करें।</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>चुना गया</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>कनेक्शन IP चुनें</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>प्रकार: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>चेतावनी: इस पते को अभी तक पोलिंग द्वारा सत्यापित नहीं किया गया है।</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;स्वचालित&quot; स्वचालित फ़ॉलबैक के साथ डिफ़ॉल्ट पता चयन का उपयोग करता है। कोई विशिष्ट IP चुनने पर कनेक्शन उसी पते पर स्थिर हो जाएगा।</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>होस्ट ने जवाब देना बंद कर दिया (%1)।</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>जाँचें कि वह चालू है और नेटवर्क से जुड़ा है, फिर स्ट्रीम दोबारा शुरू करें।</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>PC से धीमा कनेक्शन
अपना बिटरेट कम करें</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>PC से कमज़ोर कनेक्शन</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 पर GeForce Experience का संस्करण Corvantis के इस बिल्ड द्वारा समर्थित नहीं है। %1 से स्ट्रीम करने के लिए आपको Corvantis अपडेट करना होगा।</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>रिमोट डेस्कटॉप माउस मोड चालू करने का आपका चयन गेम में समस्याएँ पैदा कर सकता है।</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>सॉफ़्टवेयर डिकोडिंग बाध्य करने का आपका सेटिंग चयन स्ट्रीमिंग प्रदर्शन को खराब कर सकता है।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना AV1 बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग उपयोग हो रही है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>आपका होस्ट सॉफ़्टवेयर या GPU AV1 एन्कोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना HEVC बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग उपयोग हो रही है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>आपका होस्ट PC HEVC एन्कोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना H.264 बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग उपयोग हो रही है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>आपके होस्ट PC और क्लाइंट PC एक जैसे वीडियो कोडेक का समर्थन नहीं करते। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>आपका क्लाइंट GPU H.264 डिकोडिंग का समर्थन नहीं करता। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 कोडेक के साथ HDR समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>आपका होस्ट PC HDR स्ट्रीमिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना HDR बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग उपयोग हो रही है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>इस PC का GPU HDR स्ट्रीमिंग के लिए AV1 Main10 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>इस PC का GPU HDR स्ट्रीमिंग के लिए HEVC Main10 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>इस PC का GPU HDR स्ट्रीमिंग के लिए 10-बिट HEVC या AV1 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>आपके होस्ट PC और क्लाइंट PC एक जैसे HDR वीडियो कोडेक का समर्थन नहीं करते।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>आपका होस्ट PC YUV 4:4:4 स्ट्रीमिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>आपका होस्ट PC चुने गए वीडियो कोडेक के लिए YUV 4:4:4 स्ट्रीमिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU समर्थन के बिना YUV 4:4:4 बाध्य करने के आपके चयन के कारण सॉफ़्टवेयर डिकोडिंग उपयोग हो रही है। इससे स्ट्रीमिंग प्रदर्शन खराब हो सकता है।</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>इस PC का GPU चुने गए वीडियो कोडेक के लिए YUV 4:4:4 डिकोडिंग का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K स्ट्रीमिंग के लिए GeForce Experience 3.0 या उससे नया आवश्यक है।</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>आपकी चुनी गई सराउंड साउंड सेटिंग वर्तमान ऑडियो डिवाइस द्वारा समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>ऑडियो डिवाइस खोलने में विफल। इस सेशन के दौरान ऑडियो उपलब्ध नहीं रहेगा।</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>जुड़े हुए एक गेमपैड की कोई मैपिंग नहीं है और वह उपयोग योग्य नहीं होगा। इसे ठीक करने के लिए Corvantis सहायता देखें।</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>आपके होस्ट PC का GPU 4K से अधिक वीडियो रिज़ॉल्यूशन स्ट्रीम करने का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 कोडेक 4K से अधिक वीडियो रिज़ॉल्यूशन का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>आपका कोडेक चयन और हार्डवेयर डिकोडिंग बाध्य करने की सेटिंग संगत नहीं हैं। इस PC का GPU आपके चुने गए कोडेक को डिकोड करने का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>इस PC के GPU में हार्डवेयर डिकोडिंग समर्थन न होने के कारण हार्डवेयर डिकोडिंग बाध्य करने का आपका चयन पूरा नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>भौतिक DualSense हैप्टिक्स चुने गए थे, लेकिन अभी तक कोई सक्रिय USB DualSense चार-चैनल ऑडियो एंडपॉइंट नहीं मिला। Corvantis इस स्ट्रीम के दौरान जाँच करता रहेगा।</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>जाँच हो रही है</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>बिटरेट: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>होस्ट ने त्रुटि लौटाई: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>होस्ट फ़ाइल शेयरिंग की जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>होस्ट फ़ाइल शेयरिंग उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>होस्ट फ़ाइलें तैयार की जा रही हैं...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>होस्ट फ़ाइल शेयरिंग उपलब्ध नहीं है। फिर से प्रयास हो रहा है...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> फिर से प्रयास हो रहा है...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>तैयारी हो रही है</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>होस्ट फ़ाइलें नहीं खुल सकीं।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खुला</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>होस्ट फ़ाइलें तैयार हैं।</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>होस्ट फ़ाइलें तैयार हैं, लेकिन फ़ोल्डर नहीं खुला। %1 जाँचें।</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>वीडियो डिकोडर शुरू नहीं हो सका। कृपया अपनी स्ट्रीमिंग सेटिंग्स जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>कनेक्शन बाधित। फिर से कनेक्ट हो रहा है... (%1 से.)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>फिर से कनेक्ट हो गया</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>होस्ट PC ने एक गंभीर वीडियो एन्कोडिंग त्रुटि की सूचना दी।</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR मोड बंद करके, स्ट्रीमिंग रिज़ॉल्यूशन बदलकर, या होस्ट PC का डिस्प्ले रिज़ॉल्यूशन बदलकर देखें।</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>स्ट्रीम शुरू करते समय आपके होस्ट PC पर कुछ गड़बड़ हो गई।</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>सुनिश्चित करें कि आपके होस्ट PC पर कोई DRM-सुरक्षित सामग्री खुली न हो। आप होस्ट PC को रीस्टार्ट करके भी देख सकते हैं।</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>आपका नेटवर्क कनेक्शन ठीक से काम नहीं कर रहा है। वीडियो बिटरेट सेटिंग कम करें या तेज़ कनेक्शन आज़माएँ।</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>होस्ट से कोई वीडियो प्राप्त नहीं हुआ।</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>पोर्ट के लिए अपने फ़ायरवॉल और पोर्ट फ़ॉरवर्डिंग नियम जाँचें: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>कनेक्शन समाप्त हो गया</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>त्रुटि कोड: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB डिवाइस</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>कोई शेयर किया गया डिवाइस नहीं</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 उपलब्ध</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>एक अन्य USB डिवाइस पहले से फ़ॉरवर्ड किया जा रहा है।</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>यह USB डिवाइस फ़ॉरवर्ड नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>इस होस्ट के लिए USB फ़ॉरवर्डिंग उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>होस्ट पर USB फ़ॉरवर्डिंग समर्थन जाँचा जा रहा है</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>कनेक्ट हो रहा है</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>स्वचालित USB फ़ॉरवर्डिंग सेटअप का उपयोग करने के लिए Duduveri अपडेट करें।</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Duduveri सेटिंग्स में USB फ़ॉरवर्डिंग चालू करें और होस्ट को रीस्टार्ट करें।</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>होस्ट पर USB फ़ॉरवर्डिंग उपलब्ध नहीं है। उसका ड्राइवर और सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>होस्ट की USB फ़ॉरवर्डिंग जाँची नहीं जा सकी। फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>कनेक्ट हो गया</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB टनल कनेक्ट हो गया। होस्ट पर डिवाइस की उपलब्धता जाँचें।</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>छोड़ा जा रहा है</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 अब होस्ट पर नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>स्ट्रीमिंग जारी रखने के लिए इसे होस्ट की ऐप सूची से फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>रीफ़्रेश हो रहा है</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>होस्ट फ़ाइलें रीफ़्रेश की जा रही हैं...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>इस स्ट्रीम के लिए बंद</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>इस स्ट्रीम के लिए माइक्रोफ़ोन बंद है। सेटिंग्स में &quot;माइक्रोफ़ोन स्ट्रीमिंग चालू करें&quot; चालू करें, फिर स्ट्रीम दोबारा शुरू करें।</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>माइक्रोफ़ोन शुरू नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>सेटिंग्स फ़ाइल %1: %2। लिखे जाने से पहले इसकी कोई प्रति नहीं रखी जा सकी।</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>सेटिंग्स फ़ाइल %1: %2। इसकी पहले जैसी एक प्रति %3 के रूप में रखी गई है।</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>इसमें मौजूद क्लाइंट प्रमाणपत्र या कुंजी पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>अपनी होस्ट सूची के बीच में ही कट गई थी</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>पूरी तरह पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>इसमें होस्ट &quot;%1&quot; बिना uuid के था, जिससे किसी भी होस्ट का मिलान नहीं किया जा सकता; उसे छोड़ दिया गया, उस होस्ट को फिर से पेयर करें</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>इसमें uuid %1 वाला एक दूसरा होस्ट था; उसे छोड़ दिया गया</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>इसमें होस्ट &quot;%1&quot; का ऐसा प्रमाणपत्र था जिसे पढ़ा नहीं जा सकता; उस होस्ट को फिर से पेयर करें</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>पार्स नहीं की जा सकी</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>होस्ट सूची का एक क्षतिग्रस्त बैकअप था जिसमें होस्ट &quot;%1&quot; का प्रमाणपत्र खो गया था; इसे सूची से रखा गया</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>स्ट्रीमिंग</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>डिस्प्ले सेटिंग्स</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>ऑडियो सेटिंग्स</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>होस्ट सेटिंग्स</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>इनपुट सेटिंग्स</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>गेमपैड सेटिंग्स</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>पेरिफ़ेरल सेटिंग्स</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>संगतता और निदान</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>इंटरफ़ेस</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen इकोसिस्टम</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 फिर से शुरू हो रहा है...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 शुरू हो रहा है...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 शुरू करना विफल: त्रुटि %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>पोर्ट के लिए अपने फ़ायरवॉल और पोर्ट फ़ॉरवर्डिंग नियम जाँचें: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>इस PC का इंटरनेट कनेक्शन Corvantis को ब्लॉक कर रहा है। इस नेटवर्क से जुड़े रहते हुए इंटरनेट पर स्ट्रीमिंग शायद काम न करे।</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>सुझाव:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>अपना सेशन डिस्कनेक्ट करने के लिए %1 दबाएँ</translation>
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
        <translation>USB फ़ॉरवर्डिंग के लिए Windows आवश्यक है।</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB टनल कॉन्फ़िगरेशन अधूरा है।</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB टनल पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>USB डिवाइस फ़ॉरवर्ड करने से पहले इस होस्ट के साथ पेयर करें।</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>होस्ट प्रमाणपत्र अस्वीकार कर दिया गया: अप्रत्याशित प्रमाणपत्र</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>होस्ट प्रमाणपत्र अस्वीकार कर दिया गया: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>होस्ट ने अमान्य USB टनल प्रतिक्रिया भेजी।</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>होस्ट USB फ़ॉरवर्डिंग शुरू नहीं कर सका।</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>होस्ट USB फ़ॉरवर्डिंग शुरू नहीं कर सका: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>कनेक्शन तैयार होने से पहले USB टनल बंद हो गया।</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>लोकल USB सेवा से कनेक्शन विफल: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>होस्ट से कनेक्शन टूट गया: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB टनल कनेक्शन का समय समाप्त हो गया।</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state विफल (exit %1)। usbipd-win 2.2.0+ आवश्यक है।</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>usbipd state आउटपुट पार्स नहीं हो सका।</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd शुरू नहीं हो सका। usbipd-win 2.2.0+ आवश्यक है।</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>शेयरिंग का अनुरोध किया गया। डिवाइस सूची रीफ़्रेश हो रही है…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>शेयरिंग रोकने का अनुरोध किया गया। डिवाइस सूची रीफ़्रेश हो रही है…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>एलिवेशन रद्द हुआ या विफल रहा।</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB डिवाइस शेयर करें</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>डिवाइस बदल गया — छोड़ें और फिर से शेयर करें</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS द्वारा उपयोग में</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>असमर्थित</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>उपयोग में</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>शेयर किया गया</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>शेयर नहीं किया गया</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>स्ट्रीम के दौरान, फ़ॉरवर्डिंग सक्रिय करने के लिए ओवरले में USB डिवाइस खोलें और यह डिवाइस चुनें।</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>शेयरिंग सफल होने पर, फ़ॉरवर्डिंग सक्रिय करने के लिए ओवरले में USB डिवाइस खोलें और यह डिवाइस चुनें।</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>शेयर किया गया डिवाइस फ़ॉरवर्डिंग सेवा के नियंत्रण में चला जाता है और इस कंप्यूटर पर उपलब्ध नहीं रहता।</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>स्ट्रीम के दौरान किसी डिवाइस को वापस पाने के लिए, उसे स्ट्रीम ओवरले के USB डिवाइस मेनू से छोड़ें या स्ट्रीम समाप्त करें। Corvantis शेयरिंग याद रखता है और इसके लिए एडमिनिस्ट्रेटर पुष्टि की आवश्यकता नहीं होती।</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>इसे लोकल रूप से वापस पाने के लिए शेयरिंग रोकें। शेयरिंग डिवाइस को अपने नियंत्रण में ले लेती है और एडमिनिस्ट्रेटर पुष्टि माँगती है; यह अनुमति कुछ मिनटों तक याद रखी जाती है।</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>इसे वापस पाने के लिए शेयरिंग रोकें। शेयरिंग के लिए हर डिवाइस पर एक बार एडमिनिस्ट्रेटर पुष्टि आवश्यक है।</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>कोई USB डिवाइस नहीं मिला।</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB डिवाइस</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>शेयरिंग रोकें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd सेवा नहीं चल रही है। सेवा शुरू करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB फ़ॉरवर्डिंग ड्राइवर नहीं चल रहा है। VBoxUSBMon को एडमिनिस्ट्रेटर के रूप में शुरू करें, या Windows रीस्टार्ट करें।</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>लोकल USB सेवा और ड्राइवर सत्यापित नहीं हो सके। usbipd-win इंस्टॉलेशन जाँचें।</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>हमारे समुदाय चैट समूह से जुड़ें</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>PC मैन्युअल रूप से जोड़ें</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis के लिए अपडेट उपलब्ध है: संस्करण %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>अपडेट तैयार हो रहा है...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>कनेक्शन IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>डिस्प्ले सेटिंग्स</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Corvantis का यह संस्करण आपके PC के लिए ऑप्टिमाइज़ नहीं है। सर्वोत्तम स्ट्रीमिंग प्रदर्शन के लिए कृपया Corvantis का &apos;%1&apos; संस्करण डाउनलोड करें।</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis को कोई काम करने वाला हार्डवेयर-त्वरित वीडियो डिकोडर नहीं मिला। इस कॉन्फ़िगरेशन में आपका स्ट्रीमिंग प्रदर्शन काफ़ी खराब हो सकता है।</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>इस समस्या को हल करने के बारे में अधिक जानकारी के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland पर हार्डवेयर त्वरण काम नहीं करता। XWayland पर जारी रखने से स्ट्रीमिंग प्रदर्शन खराब हो सकता है। QT_QPA_PLATFORM=wayland के साथ चलाकर देखें या X11 पर स्विच करें।</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>अधिक जानकारी के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis को बिना मैपिंग वाले गेमपैड मिले:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>अपने गेमपैड मैप करने की जानकारी के लिए सहायता बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>अपने होस्ट PC का IP पता दर्ज करें:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>आपका अपना होस्ट PC नहीं है?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 स्ट्रीमिंग के लिए तैयार क्लाउड होस्ट किराए पर देता है।</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>और जानें</translation>
    </message>
</context>
</TS>
