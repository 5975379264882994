<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>புதுப்பிப்புகள் உள்ளதா எனச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>புதுப்பிப்புகளைச் சரிபார்க்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>புதுப்பிப்பு கிடைக்கிறது: பதிப்பு %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>நீங்கள் சமீபத்திய பதிப்பைப் பயன்படுத்துகிறீர்கள்.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>அறிமுகம்</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen திறந்த மூல சமூகம்</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen பயனர்களின் பெரிய சமூகத்தை ஒன்றிணைத்து, அவர்களில் பலருடன் ஆழமான உரையாடலைப் பேணி வருகிறது. நிஜ உலகிலிருந்து வரும் இந்த விரிவான கருத்துகளின் வழிகாட்டலில், நெட்வொர்க்கிங் மற்றும் ஸ்ட்ரீமிங் பற்றிய முறையான புரிதலையும், வீடியோ, ஆடியோ, தொடுதல், கன்ட்ரோலர்கள், நெட்வொர்க்கிங், பல சாதனப் பயன்பாடு ஆகியவற்றுக்கான தொடர்ந்து மேம்படும் முழுமையான தீர்வையும் சமூகம் உருவாக்கியுள்ளது. இந்தச் சூழலமைப்பு டெஸ்க்டாப் PCகள், Android மற்றும் Windows கையடக்கச் சாதனங்கள், TVகள், செட்-டாப் பாக்ஸ்கள், புரொஜெக்டர்கள், VR சாதனங்கள் மற்றும் பலவற்றை உள்ளடக்கி, கேமிங், மீடியா, படைப்பாக்கம், தொலைநிலை ஒத்துழைப்பு ஆகியவற்றுக்கு மேலும் நேர்த்தியான, சமரசமற்ற ஸ்ட்ரீமிங் அனுபவத்தை இலக்காகக் கொண்டுள்ளது.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>பதிப்பு %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>புதுப்பிப்புகளைச் சரிபார்</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>இப்போது சரிபார்</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>இணையதளம்</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>வீடியோ சேனல்</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>அரட்டைக் குழு</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>சிக்கலைப் புகாரளி</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>சட்ட அறிவிப்பு</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>உரிம ஒப்பந்தம்</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>மூன்றாம் தரப்பு அறிவிப்பு</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>இந்தத் தயாரிப்பு LGPLv3 உரிமத்தின் கீழ் usbipkit (%1) ஐப் பயன்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>திட்டம்</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>சர்வர்</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri என்பது Harrowfen சூழலமைப்பின் முக்கிய ஸ்ட்ரீமிங் சர்வர் ஆகும், இது கட்டுப்படுத்தப்படும் சாதனத்தில் நிறுவப்படுகிறது. கேமிங், படைப்பாக்கம், மீடியா, தொலைநிலைக் கட்டுப்பாடு போன்றவற்றுக்கு வலுவான ஸ்ட்ரீமிங் திறன்களை வழங்க, இது Harrowfen கிளையன்ட்களைப் பலவகையான சாதனங்களுடன் இணைக்கிறது.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>இப்போது பார்வையிடு</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>படம் மற்றும் ஸ்ட்ரீமிங்</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>சொந்தக் கேப்சர் தொழில்நுட்பம்</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>மேம்படுத்தப்பட்ட WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>மேம்படுத்தப்பட்ட AMD என்கோடிங்</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>துண்டு என்கோடிங்</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>குறைந்த தாமதப் பயன்முறை</translation>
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
        <translation>உள்ளீடு மற்றும் ஊடாடல்</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>நேட்டிவ் டச்</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>நேட்டிவ் பேனா</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>துல்லியமான டச்பேட்</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>மெய்நிகர் மவுஸ்</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense கன்ட்ரோலர்</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD ஹேப்டிக்ஸ்</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>சூப்பர் மெனு</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>ஆடியோ மற்றும் ஒத்துழைப்பு</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>ஆழ்ந்த ஆடியோ</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>ஆடியோ ஹேப்டிக்ஸ்</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>தொலைநிலை மைக்ரோஃபோன்</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>கிளிப்போர்டு ஒத்திசைவு</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>கோப்புறைப் பகிர்வு</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>கிளையன்ட்கள்</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>கிளையன்ட் பயன்பாடுகள் ஸ்ட்ரீமிங் சர்வருக்கான கட்டுப்படுத்தியாகச் செயல்படுகின்றன.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>நட்பு இணைப்புகள்</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>மொபைல் உள்ளீடு, கன்ட்ரோலர் ஆதரவு, இடைமுக அம்சங்களில் மாற்று அணுகுமுறையுடன் சமூகத்தால் மேம்படுத்தப்பட்ட Android கிளையன்ட்.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>HarmonyOS NEXTக்காக உருவாக்கப்பட்ட முதல் Corvantis கிளையன்ட்; HarmonyOS இல் Corvantis ஐ முன்னோடியாகக் கொண்டுவந்தது, Harrowfen சூழலமைப்புடன் இணக்கமானது.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Corvantis கிளையன்ட்களும் Duduveri சர்வர்களும் ஒரே LAN இல் இல்லாதபோது, பொது இணையம் வழியாக அவற்றை இணைக்கும் மெய்நிகர் நெட்வொர்க்கிங் கருவி.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>வெளிப்புற உலாவி எதுவும் இல்லை.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>உள்ளூர் நெட்வொர்க்</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>தொலைநிலை நெட்வொர்க்</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>கைமுறை</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 நெட்வொர்க்</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>பிற நெட்வொர்க்</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>தானியங்கு (இயல்புநிலை)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>மாற்றுவழியுடன் தானியங்குத் தேர்வு</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>நேரடித் தொடக்கம்</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>இயங்குகிறது</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>மறைக்கப்பட்டது</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>கேமைத் தொடர்</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>கேமைத் தொடங்கு</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>கேமிலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>நேரடித் தொடக்கம்</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>ஹோஸ்ட் தேர்ந்தெடுக்கப்பட்டதும் ஆப் தேர்வுக் கட்டத்தைத் தவிர்த்து இந்த ஆப்பை உடனடியாகத் தொடங்கும்.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>கேமை மறை</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>இந்த கேமை ஆப் கட்டத்திலிருந்து மறைக்கும். மறைக்கப்பட்ட கேம்களை அணுக, ஹோஸ்ட்டில் வலது கிளிக் செய்து %1 ஐத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>கேமைத் தொடர்</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>கேமிலிருந்து வெளியேறு</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>ஆப்ஸ் இல்லை</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>இந்தக் கணினியில் பயன்பாடுகள் எதுவும் இல்லை அல்லது சில பயன்பாடுகள் மறைக்கப்பட்டுள்ளன எனத் தெரிகிறது</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>இந்த PC உடன் இணைய IP முகவரியைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 இலிருந்து நிச்சயமாக வெளியேற வேண்டுமா? சேமிக்கப்படாத முன்னேற்றம் இழக்கப்படும்.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>டிஸ்ப்ளே அமைப்புகள்</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>டிஸ்ப்ளேவைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>இயல்புநிலை</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD டிஸ்ப்ளே</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>திரை இணைப்புப் பயன்முறை:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>புகைப்படம்</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>அனிமே</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>பின்னணி இல்லை</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>பின்னணி நடையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>கணினிப் பட்டியலில் காட்டப்படும் சீரற்ற பின்னணிகளின் நடையைத் தேர்ந்தெடுக்கவும். இதை மென்பொருள் அமைப்புகளில் எப்போது வேண்டுமானாலும் மாற்றலாம்.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>பிறகு முடிவு செய்கிறேன்</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>வீடியோ</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>உங்கள் PC அல்லது நெட்வொர்க் இணைப்புக்கு மிக அதிகமான மதிப்புகளை அமைத்தால் லேக், திணறல் அல்லது பிழைகள் ஏற்படலாம்.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>தெளிவுத்திறன் மற்றும் FPS</translation>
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
        <translation>நேட்டிவ்</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>நேட்டிவ் (நாட்ச் தவிர்த்து)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>தனிப்பயன் தெளிவுத்திறன்களை GeForce Experience அதிகாரப்பூர்வமாக ஆதரிக்காது, எனவே அது உங்கள் ஹோஸ்ட் டிஸ்ப்ளே தெளிவுத்திறனை அமைக்காது. கேமில் இருக்கும்போது அதை நீங்களே அமைக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>உங்கள் கிளையன்ட் அல்லது ஹோஸ்ட் PC ஆதரிக்காத தெளிவுத்திறன்கள் ஸ்ட்ரீமிங் பிழைகளை ஏற்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>தனிப்பயன் தெளிவுத்திறனை உள்ளிடவும்:</translation>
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
        <translation>தனிப்பயன் (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>தனிப்பயன் ஃப்ரேம் ரேட்டை உள்ளிடவும்:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>நெட்வொர்க் மற்றும் நிலைத்தன்மை</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>இந்த அமைப்புகள் அடுத்த ஸ்ட்ரீமுக்குப் பொருந்தும். பிட்ரேட் சரிசெய்தலையும் பாக்கெட் இழப்புப் பாதுகாப்பையும் தனித்தனியாகப் பயன்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>பிட்ரேட்டைத் தானாகச் சரிசெய் (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>நெட்வொர்க் நெரிசலாக இருக்கும்போது, இணக்கமான Duduveri ஹோஸ்ட் வீடியோ பிட்ரேட்டைக் கீழே உள்ள வரம்பு வரை குறைக்க அனுமதிக்கும்.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>வீடியோ பிட்ரேட் வரம்பு</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>வீடியோ பிட்ரேட்</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR தேர்ந்தெடுக்கக்கூடிய அதிகபட்ச வீடியோ பிட்ரேட். FEC கூடுதல் அலைவரிசையைச் சேர்க்கும்.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>மெதுவான இணைப்புகளில் பிட்ரேட்டைக் குறைக்கவும். படத் தரத்தை அதிகரிக்க பிட்ரேட்டை உயர்த்தவும்.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>பரிந்துரைக்கப்படும் பிட்ரேட் தெளிவுத்திறனையும் ஃப்ரேம் ரேட்டையும் பின்பற்றும். ஒரு மதிப்பை உள்ளிட்டால் அது நிலையாக இருக்கும்.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>தெளிவுத்திறன் அல்லது ஃப்ரேம் ரேட் மாறும்போதும் நீங்கள் தேர்ந்தெடுத்த மதிப்பு வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>பரிந்துரைக்கப்படும் பிட்ரேட்டைப் பயன்படுத்து (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>பாக்கெட் இழப்புப் பாதுகாப்பு (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>ஹோஸ்ட்டின் FEC அமைப்புகளைப் பயன்படுத்தும். இணக்கமான ஹோஸ்ட் தேவை; இல்லையெனில் அதன் இயல்புநிலை நடத்தை பயன்படுத்தப்படும்.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>நெட்வொர்க் பின்னூட்டத்திலிருந்து மிகைமையைத் தேர்ந்தெடுக்க இணக்கமான ஹோஸ்ட்டைக் கேட்கும். இல்லையெனில் அதன் இயல்புநிலை நடத்தை பயன்படுத்தப்படும்.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>நீங்கள் நிர்ணயித்த சதவீதம் ஹோஸ்ட்டின் FEC அமைப்புகளை விட முன்னுரிமை பெறும். 0% FEC ஐ முடக்கும்; அதிக மதிப்புகள் வீடியோ தரவுக்கு ஏற்ப அதிக அலைவரிசையைச் சேர்க்கும். இணக்கமான ஹோஸ்ட் தேவை.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>ஹோஸ்ட் இயல்புநிலை</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>நிலையானது</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>நிலையான FEC சதவீதம்</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>மேம்பாடுகள்</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>வீடியோ AI-மேம்பாடு (GPU ஆதரிக்கவில்லை)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>வீடியோ AI-மேம்பாடு (சோதனை)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>வீடியோ AI-மேம்பாடு</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>GPU இன் AI-மேம்பாட்டுத் திறன்களைப் பயன்படுத்தி வீடியோ தரத்தை மேம்படுத்தும்.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>இந்த அம்சம் திறம்பட அப்ஸ்கேல் செய்து, சுருக்கக் குறைபாடுகளைக் குறைத்து, ஸ்ட்ரீம் செய்யப்படும் உள்ளடக்கத்தின் தெளிவை மேம்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>குறிப்பு:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>கிடைத்தால், உங்கள் GPU டிரைவர் உள்ளமைவில் பொருத்தமான அமைப்புகள் (எ.கா. RTX Video enhancement) இயக்கப்பட்டுள்ளதை உறுதிசெய்யவும்.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>பயன்படுத்தப்படும் GPU ஐப் பொறுத்து HDR ரெண்டரிங்கில் பல்வேறு சிக்கல்கள் உள்ளன; நாங்கள் அதில் பணியாற்றி வருகிறோம், ஆனால் தற்போது HDR அல்லாததைப் பயன்படுத்த அறிவுறுத்துகிறோம்.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>பேட்டரியில் இயங்கும் லேப்டாப்களில் இந்த அம்சத்தைப் பயன்படுத்தினால் பேட்டரி கணிசமாக விரைவில் தீரக்கூடும் என்பதைக் கவனத்தில் கொள்ளவும்.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>ஸ்ட்ரீம் தெளிவுத்திறன் அளவு</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>தேர்ந்தெடுத்த தெளிவுத்திறனை விடக் குறைவாக ஸ்ட்ரீமை ரெண்டர் செய்து, கிளையன்ட்டில் அப்ஸ்கேல் செய்யும்.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>தொலைநிலை மேலெழுதல்கள்</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>இணையம் வழியாக ஸ்ட்ரீம் செய்யும்போது மேலே உள்ள மதிப்புகளுக்குப் பதிலாகப் பயன்படுத்தப்படும்.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>தொலைநிலைத் தெளிவுத்திறன்</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>தொலைநிலை ஃப்ரேம் ரேட்</translation>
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
        <translation>இணைக்கப்பட்டதிலிருந்து %1 இன் அடையாளம் மாறியுள்ளது: அது மீண்டும் நிறுவப்பட்டது, அல்லது அதன் முகவரியில் வேறொரு கணினி பதிலளிக்கிறது. மீண்டும் இணைத்தால் அதன் புதிய அடையாளம் நம்பப்படும்.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>கணினி %1 இணைக்கப்படவில்லை. கேம் பட்டியலைப் பெறும் முன் இணைக்க Corvantis ஐத் திறக்கவும்.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC உடன் இணைப்பை ஏற்படுத்துகிறது...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>இணைக்கிறது... %2 இல் &apos;%1&apos; ஐ உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>இணைத்தல் வெற்றிகரமாக முடிந்தது</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 ஏற்கெனவே இணைக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 உடன் இணைக்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>கணினி %1 இணைக்கப்படவில்லை. ஸ்ட்ரீமிங்கிற்கு முன் இணைக்க Corvantis ஐத் திறக்கவும்.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 உடன் இணைக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ஆப்பிலிருந்து வெளியேற முடியவில்லை, காரணம்: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC உடன் இணைப்பை ஏற்படுத்துகிறது...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>ஆப்பிலிருந்து வெளியேறுகிறது...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>கணினி %1 இணைக்கப்படவில்லை. ஸ்ட்ரீமிங்கிற்கு முன் இணைக்க Corvantis ஐத் திறக்கவும்.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 உடன் இணைக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>ஆப்பிலிருந்து வெளியேற முடியவில்லை, காரணம்: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>%1 பயன்பாட்டைக் கண்டறிய முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC உடன் இணைப்பை ஏற்படுத்துகிறது...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>ஆப் பட்டியலை ஏற்றுகிறது...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 இலிருந்து நிச்சயமாக வெளியேற வேண்டுமா? சேமிக்கப்படாத முன்னேற்றம் இழக்கப்படும்.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>திறந்த மூலம் மற்றும் இணக்கத்தன்மை அறிவிப்பு</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>திறந்த மூலம் எளிதானதல்ல என்பது எங்களுக்குத் தெரியும். ஒவ்வொரு அம்சமும், ஒவ்வொரு சோதனையும், ஒவ்வொரு பதிலும், ஒவ்வொரு பராமரிப்புப் புதுப்பிப்பும் உண்மையான மனிதர்களின் நேரத்தையும் உழைப்பையும் கோருகின்றன. ஒவ்வொரு பயனரும் மூலக்குறியீட்டைப் பெற்று, மென்பொருளைப் புரிந்துகொண்டு, சுதந்திரமாக மாற்றி, இந்தச் சுதந்திரங்களை மற்றவர்களுக்குக் கடத்த முடிய வேண்டும் என்பதற்காக Harrowfen GPLv3 ஐப் பின்பற்றுகிறது.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>சுதந்திரமும் பொறுப்பும்</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>அசல் பதிப்புரிமை மற்றும் உரிம அறிவிப்புகளை வைத்திருங்கள்.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>நீங்கள் என்ன மாற்றினீர்கள் என்பதைத் தெளிவாகக் குறிப்பிடுங்கள்.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>மாற்றியமைத்த அல்லது பைனரி பதிப்புகளை விநியோகிக்கும்போது, GPLv3 கோருவது போல் அதற்குரிய மூலக்குறியீட்டை வழங்குங்கள்.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>அடுத்தடுத்த பயன்பாடு, ஆய்வு, மாற்றம் அல்லது மறுவிநியோகத்தைக் கட்டுப்படுத்தும் கூடுதல் நிபந்தனைகளை விதிக்காதீர்கள்.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>மீறல்களை நாங்கள் ஆதரிக்க மாட்டோம்</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>GPL ஐ மீறுவது உறுதிசெய்யப்பட்டு, அதன் விநியோகஸ்தர்கள் மீறலைத் திருத்த மறுக்கும் மென்பொருளுக்கு, Harrowfen பிரத்யேக இணக்கப் பணி, பரிந்துரைகள், விளம்பரம் அல்லது தொகுப்பில் சேர்த்தல் எதையும் வழங்காது.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>இது முரண்பாட்டை உருவாக்குவதற்காக அல்ல. இது பங்களிப்பாளர்களின் உழைப்பையும், மூலக்குறியீட்டைப் பெறவும் ஆய்வு செய்யவும் மாற்றவும் ஒவ்வொரு பயனருக்கும் உள்ள உரிமையையும் பாதுகாக்கிறது.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>ஒரு திட்டத்தின் அங்கீகாரம், மூலக்குறியீடு கிடைப்பது அல்லது உரிம நிலையை இன்னும் சரிபார்க்க முடியவில்லை என்றால், சமூகம் எச்சரிக்கையுடன் இருக்கும், அதன் டெவலப்பர்களிடமிருந்து தெளிவுபடுத்தலை வரவேற்கும். ஆதாரம் இல்லாமல் எந்தத் திட்டத்தையும் மீறல் செய்வதாக நாங்கள் முத்திரை குத்த மாட்டோம்.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>சமூக ஒப்பந்தம்</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfen சமூக இடங்களில், சட்டவிரோதச் செயல்பாடுகள், கேம் ஏமாற்று, ஏமாற்று மென்பொருள்களை உருவாக்குதல் அல்லது விநியோகித்தல், அல்லது பிறரின் உரிமைகளை மீறும் நடத்தை ஆகியவற்றுக்கு இந்த மென்பொருளைப் பயன்படுத்துவது தடைசெய்யப்பட்டுள்ளது, அதற்குச் சமூக ஆதரவு கிடைக்காது.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>திறந்த மூல உரிமங்களையும் அசல் ஆசிரியர்களின் பதிப்புரிமைகளையும் மதியுங்கள்.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>தீர்க்கப்படாத உரிம மீறல்கள் உறுதிசெய்யப்பட்ட மென்பொருளைச் சமூகத்தில் விளம்பரப்படுத்தாதீர்கள்.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>மென்பொருளைப் பகிரும்போது, முடிந்தவரை அதன் திட்ட மூலத்தையும் உரிமத் தகவலையும் சேர்க்கவும்.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>உண்மையான கட்டற்ற மற்றும் திறந்த மூல மாற்றுகளைப் பயன்படுத்துங்கள், மேம்படுத்துங்கள், அவற்றுக்குப் பங்களியுங்கள்.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>ஒரு நிரலின் உரிம நிலை தெளிவாக இல்லையென்றால், அதை விளம்பரப்படுத்தும் முன் சமூகத்திடம் கேளுங்கள்.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>இறுதிக் குறிப்பு</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>மென்பொருள் சுதந்திரம் தானாக நிலைத்திருப்பதில்லை. ஒவ்வொரு டெவலப்பரின் விடாமுயற்சியாலும், அதை மதித்துப் பாதுகாக்கும் ஒவ்வொரு பயனரின் தேர்வாலும் அது வாழ்கிறது. திறந்த மூல சமூகத்தைக் கட்டற்றதாகவும், வெளிப்படையானதாகவும், வரவேற்பதாகவும் வைத்திருக்க உதவுவதற்கும், அதை உருவாக்கும் மனிதர்களை மதிப்பதற்கும் நன்றி.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen திறந்த மூல சமூகப் பராமரிப்பாளர்கள்</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; ஒரு ஹோஸ்ட் முகவரி அல்ல.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>இணைத்தல் தோல்வியடைந்தது. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>இந்த ஹோஸ்ட் இனி அறியப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>தெரியவில்லை</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ஆன்லைன்</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>இணைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>இணைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>தெரிவிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>பெயர்: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>நிலை: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>செயலில் உள்ள முகவரி: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>இணைப்புப் பெயர்: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>உள்ளூர் முகவரி: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>தொலைநிலை முகவரி: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 முகவரி: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>கைமுறை முகவரி: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC முகவரி: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>இணைப்பு நிலை: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>இயங்கும் கேம் ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS போர்ட்: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>No</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>டிஸ்ப்ளே</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>டிஸ்ப்ளே பயன்முறை</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>முழுத்திரை பொதுவாகச் சிறந்த செயல்திறனை வழங்கும், ஆனால் macOS Spaces, Alt+Tab, ஸ்கிரீன்ஷாட் கருவிகள், திரை ஓவர்லேகள் போன்ற அம்சங்களுடன் எல்லையற்ற சாளரம் சிறப்பாகச் செயல்படலாம்.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>முழுத்திரை</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>எல்லையற்ற சாளரம்</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>சாளரம்</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>நீட்டிய காட்சி</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>கிளையன்ட் மற்றும் ஹோஸ்ட் PC இரண்டின் திரை விகிதங்களையும் புறக்கணிக்கும்; Full-SBS ஐ மட்டும் ஆதரிக்கும் AR/XR சாதனங்களில் Half-SBS (Side-By-Side) 3D சிக்னல்களைக் காட்ட இது தேவை (பொதுவாக ஒரு கண்ணுக்கு 1920x1080, அதாவது மொத்தத் தெளிவுத்திறன் 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync ஐ முடக்கினால் ஒரு ஃப்ரேமுக்கும் குறைவான ரெண்டரிங் தாமதம் சாத்தியமாகும், ஆனால் திரைக் கிழிவு தெரியலாம்</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>ஃப்ரேம் பேசிங்</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>மிக முன்னதாக வரும் ஃப்ரேம்களைத் தாமதப்படுத்துவதன் மூலம் ஃப்ரேம் பேசிங் சிறு திணறலைக் குறைக்கிறது</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>ஃப்ரேம் பேசிங்கைப் பயன்படுத்த V-Sync ஐ இயக்கவும்.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR ஐ இயக்கு</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ஸ்ட்ரீம் HDR திறன் கொண்டதாக இருக்கும், ஆனால் சில கேம்களில் HDR பயன்முறையை இயக்க உங்கள் ஹோஸ்ட் PC இல் HDR மானிட்டர் தேவைப்படலாம்.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>இந்த PC இல் HDR ஸ்ட்ரீமிங் ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR வடிவம்</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) என்பது நிலையான HDR வடிவம். ஹோஸ்ட்டில் HDR செயலில் இல்லாதபோது HLG, SDR டிஸ்ப்ளேக்களுடன் சிறந்த இணக்கத்தன்மையை வழங்குகிறது.</translation>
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
        <translation>Windows, Linux, macOS, Steam Link ஆகியவற்றுக்கான Harrowfen இன் பல தள டெஸ்க்டாப் கிளையன்ட்</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>ஃபோன்கள், டேப்லெட்கள், TVகள், கார் ஹெட் யூனிட்கள், Meta Quest சாதனங்களுக்கான Harrowfen இன் Android கிளையன்ட்</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>ஃபோன்கள், டேப்லெட்கள், 2-இன்-1 சாதனங்களுக்கான Harrowfen இன் நேட்டிவ் HarmonyOS NEXT கிளையன்ட்</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>iPhone மற்றும் iPad க்கான தொடுதிரை மையமான, கன்ட்ரோலருக்கு ஏற்ற Quillmere கிளையன்ட்</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>மேம்படுத்தப்பட்ட HDR, ஆடியோ, கிளிப்போர்டு, உள்ளீட்டுப் பாதைகளுடன் Harrowfen இன் நேட்டிவ் macOS கிளையன்ட்</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android ஃபோன்</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android டேப்லெட்</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV பாக்ஸ்</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android ஹெட் யூனிட்</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS ஃபோன்</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS டேப்லெட்</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-இன்-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>மேம்பட்ட HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>ஸ்மார்ட் பிட்ரேட்</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>டெஸ்க்டாப் ஒத்துழைப்பு</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense ஹேப்டிக்ஸ்</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>துல்லியமான ஃப்ரேம் ஒத்திசைவு</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>ஆடியோ ஹேப்டிக்ஸ்</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>சூப்பர் மெனு</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>நேட்டிவ் டச்</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>நேட்டிவ் பேனா</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>தொலைநிலை மைக்ரோஃபோன்</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>கைரோ குறிவைப்பு</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>தொடுதிரை மைய இடைமுகம்</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>கன்ட்ரோலருக்கு ஏற்றது</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>ஸ்ட்ரீமின்போது விட்ஜெட்கள்</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>பட மேம்பாடு</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>ஆழ்ந்த ஆடியோ</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>கிளிப்போர்டு ஒத்திசைவு</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>குறைந்த தாமத உள்ளீடு</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>இப்போது பார்வையிடு</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>ஆதரிக்கப்படும் தளங்கள்</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>சிறப்புத் திறன்கள்</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>அதிகாரப்பூர்வ இணைப்புகள்</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Harrowfen திறந்த மூல சமூகம் பற்றி</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>அடிப்படை:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>— குறைந்த தாமத ஸ்ட்ரீமிங், துல்லியமான ஒத்திசைவு, முழுமையான HDR காட்சி ஆகியவற்றை ஒருங்கிணைக்க.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>இணைப்பவை:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>— கேமிங், படைப்பாக்கம், தொலைநிலைக் கட்டுப்பாட்டுக்கான ஒரே உள்ளீட்டுப் பாதையில்.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>ஒன்றிணைப்பவை:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>— ஸ்ட்ரீமிங்கைப் பொழுதுபோக்கிலிருந்து படைப்பாக்கம் மற்றும் ஒத்துழைப்பு வரை விரிவாக்க.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>ஹோஸ்ட் கோப்புகள் Explorer இல் தயாராக உள்ளன.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>இந்த அமர்வுக்கு ஹோஸ்ட் கோப்புகள் மவுண்ட் செய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>ஹோஸ்ட் கோப்புகளை Explorer இல் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>கோப்பு மேப்பிங் திறன் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>தவறான கோப்பு மேப்பிங் VFS உருப்படி ID: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ஹோஸ்ட் கோப்புகள் தயாராக உள்ளன.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>ஹோஸ்ட் கோப்புகள் தயாராக உள்ளன. சில பெரிய அல்லது ஆழமான உருப்படிகள் தவிர்க்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>ஹோஸ்ட் கோப்புகள் Explorer இல் தயாராக உள்ளன. சில பெரிய அல்லது ஆழமான உருப்படிகள் தவிர்க்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>ஹோஸ்ட் கோப்புகள் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>ஹோஸ்ட் கோப்புகளின் உள்ளூர் நகலைப் புதுப்பிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>ஹோஸ்ட் கோப்புகளின் உள்ளூர் நகலை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>ஹோஸ்ட் கோப்புகளை நகலெடுக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>உள்ளூர் கோப்பில் எழுத முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis இன் உள்ளமைந்த ஹோஸ்ட் கோப்பு உலாவி இன்னும் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>செயலில் உள்ள ஹோஸ்ட் அமர்வு இல்லாமல் ஹோஸ்ட் கோப்புகளை மவுண்ட் செய்ய முடியாது.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>தொலைநிலைக் கோப்பு அமைப்பு கிடைக்காததால் ஹோஸ்ட் கோப்புகளை மவுண்ட் செய்ய முடியாது.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>ஹோஸ்ட் கோப்புகளை மவுண்ட் செய்யும் வழங்குநர் எதுவும் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>கோப்பு மேப்பிங் நெறிமுறை கிளையன்ட் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>பகிரப்பட்ட கோப்புறை கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>தொலைநிலை உருப்படி கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>படிப்பதற்காகக் கோப்பகத்தைத் திறக்க முடியாது</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>படிக்கும் ஹேண்டில் திறந்திருக்கவில்லை</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>கோப்பகத்தைப் படிக்க முடியாது</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>ஹோஸ்ட் கோப்புகளின் கோப்புறையைத் திறக்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>திறன் பதில் சரியான JSON அல்ல: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>ஹோஸ்ட் முகவரி, HTTPS போர்ட், சான்றிதழ் அல்லது UUID இல்லை</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>கோப்பு மேப்பிங் திறனைப் பெறும்போது நேரம் முடிந்தது</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>கோப்பு மேப்பிங் திறன் பதில் மிகப் பெரியது</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>கோப்பு மேப்பிங் ஹோஸ்ட் சான்றிதழ் பொருந்தவில்லை</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>கோப்பு மேப்பிங் திறன் வழிமாற்றுகள் அனுமதிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>திறன் கோரிக்கை HTTP %1 உடன் தோல்வியடைந்தது: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>கோப்பு மேப்பிங் WebSocket மேம்படுத்தல் நிராகரிக்கப்பட்டது: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>கோப்பு மேப்பிங் WebSocket accept தலைப்பு தவறானது</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>கோப்பு மேப்பிங் WebSocket மேம்படுத்தல் பதில் மிகப் பெரியது</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>கோப்பு மேப்பிங் WebSocket மேம்படுத்தலுக்காகக் காத்திருந்து நேரம் முடிந்தது</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>கோப்பு மேப்பிங் திறன் கிடைக்கவில்லை: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>கோப்பு மேப்பிங் அமர்வு URL தவறானது</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>கோப்பு மேப்பிங் TLS இணைப்பைத் திறக்கும்போது நேரம் முடிந்தது</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>கோப்பு மேப்பிங் WebSocket மேம்படுத்தல் கோரிக்கையை எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>கோப்பு மேப்பிங் WebSocket அமர்வு இணைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>கோப்பு மேப்பிங் WebSocket செய்தியை எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>ஒரு கோப்பு மேப்பிங் RPC ஏற்கெனவே நடைபெறுகிறது</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>கோப்பு மேப்பிங் RPC பதில் ID கோரிக்கையுடன் பொருந்தவில்லை</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>எதிர்பாராத கோப்பு மேப்பிங் RPC பதில்: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>கோப்பு மேப்பிங் RPC பிழையை வழங்கியது</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>ஆதரிக்கப்படாத WebSocket ஃப்ரேம் கொடிகள்</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>ஹோஸ்ட்டிடமிருந்து மாஸ்க் செய்யப்பட்ட WebSocket ஃப்ரேம் பெறப்பட்டது</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>எதிர்பாராத WebSocket opcode %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>தவறான WebSocket ஃப்ரேம் நீளம்</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket ஃப்ரேம் மிகப் பெரியது</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>தவறான WebSocket கட்டுப்பாட்டு ஃப்ரேம்</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket ஹோஸ்ட்டால் மூடப்பட்டது</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket செய்தி மிகப் பெரியது</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>எதிர்பாராத WebSocket உரை ஃப்ரேம்</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>எதிர்பாராத WebSocket continuation ஃப்ரேம்</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket உரை சரியான UTF-8 அல்ல</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>WebSocket ஃப்ரேமுக்காகக் காத்திருந்து நேரம் முடிந்தது</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocket pong ஐ எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket பதில் சரியான JSON அல்ல: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>எதிர்பாராத கோப்பு மேப்பிங் smoke பதில்: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>ஹோஸ்ட் கோப்புறைகள் எதுவும் பகிரப்படவில்லை. ஹோஸ்ட் PC இல் ஒரு கோப்புறையை வலது கிளிக் செய்து அதை Corvantis உடன் பகிரவும்.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>ஹோஸ்ட் கோப்புப் பகிர்வு இயக்கப்பட்டுள்ளது, ஆனால் இன்னும் தயாராகவில்லை.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>ஹோஸ்ட் கோப்புப் பகிர்வு அமர்வு டோக்கனுக்காகக் காத்திருக்கிறது. சிறிது நேரத்தில் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>பகிரப்படவில்லை</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>ஹோஸ்ட் கோப்புப் பகிர்வைச் சரிபார்க்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>தொடங்குகிறது</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>தயார்</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>ஹோஸ்ட் கோப்புகள் தயாராக உள்ளன. இந்த அமர்வில் பகிரப்பட்ட கோப்புறைகளைப் படிக்க மட்டுமே முடியும்.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>ஹோஸ்ட் கோப்புகளைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>ஹோஸ்ட் கோப்புகளுடன் இணைக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>ஹோஸ்ட் கோப்புகளின் மூலக் கோப்புறையைப் பட்டியலிட முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>ஹோஸ்ட் கோப்புகளைத் தயார்செய்ய முடியவில்லை.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திறந்துள்ளது</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ஹோஸ்ட் கோப்புகள் தயாராக உள்ளன.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>இந்த ஹோஸ்ட் கோப்புப் பகிர்வை வழங்கவில்லை.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>திரை விசைப்பலகை</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>இடைவெளி</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR பிரகாச சுயவிவரம்</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Tolvane Duduveri இன் மெய்நிகர் டிஸ்ப்ளே பயன்படுத்தும் டிஸ்ப்ளே மெட்டாடேட்டாவைக் கட்டுப்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR செயலில்</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>பயன்படுத்த HDR ஐ இயக்கவும்</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>ஹோஸ்ட் இயல்புநிலைகளைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>கிளையன்ட் டிஸ்ப்ளேவைத் தானாகக் கண்டறி</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>பிரகாசத்தைக் கைமுறையாக அமை</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>பிரகாச மதிப்புகள் எதுவும் அனுப்பப்படாது. Tolvane Duduveri தனது உள்ளமைத்த இயல்புநிலைகளைப் பயன்படுத்தும்.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>ஸ்ட்ரீமிங் தொடங்கும்போது HDR டிஸ்ப்ளே கண்டறியப்படும். தானியங்கு கண்டறிதல் தற்போது Windows இல் கிடைக்கிறது.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>டிஸ்ப்ளே கண்டறிதல் கிடைக்காதபோது அல்லது தவறான மெட்டாடேட்டாவைத் தெரிவிக்கும்போது அளவீடு செய்த மதிப்புகளைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>உச்ச பிரகாசம்</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>குறைந்தபட்ச பிரகாசம்</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>முழு-ஃப்ரேம் பிரகாசம்</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR ஒளிர்வு வரம்பு</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>புலனுணர்வு PQ அளவுகோல் · சரிசெய்ய குறிப்பான்களை இழுக்கவும். நிலைகள் HDR சிக்னல் அளவுகளைக் காட்டுகின்றன, உண்மையான திரைப் பிரகாசத்தை அல்ல.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR வெண்மை</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ வரம்பு</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>முழு ஃப்ரேம்</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>உச்சம்</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>மதிப்புகளை இந்த வரிசையில் உள்ளிடவும்: குறைந்தபட்சம் ≤ முழு-ஃப்ரேம் ≤ உச்ச பிரகாசம்.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR ஆதரிக்கப்படவில்லை</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>எல்லா ஆப்ஸையும் காட்டு</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>PC நிலை: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ஆன்லைன்</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ஆஃப்லைன்</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>இணைப்பு IP ஐத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>PC ஐ எழுப்பு</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>நெட்வொர்க்கைச் சோதி</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC இன் பெயரை மாற்று</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC ஐ நீக்கு</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>விவரங்களைக் காட்டு</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>உள்ளூர் படக் கோப்புகளை மட்டுமே பின்னணியாகப் பயன்படுத்த முடியும்</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>தேர்ந்தெடுத்த படக் கோப்பு கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>ஆதரிக்கப்படாத பட வடிவம்</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>தேர்ந்தெடுத்த படத்தை டிகோட் செய்ய முடியவில்லை</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>தவறான பின்னணிப் பட URL</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>பின்னணிப் படம் 20 MiB ஐ விடப் பெரியது</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>பின்னணி சர்வர் வெற்றுப் பதிலை வழங்கியது</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>பின்னணிப் படத்தை ஏற்ற முடியவில்லை. வேறொரு படத்தை முயலவும்.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>பின்னணிப் படத்தை டிகோட் செய்ய முடியவில்லை</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>பின்னணிப் படம் இனி கிடைக்காது. புதுப்பித்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>பின்னணி ஏற்றுமதிக் கோப்புறையை உருவாக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>கோப்பை எழுத முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>தானியங்கு (பரிந்துரைக்கப்படுகிறது)</translation>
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
        <translation>வீடியோ கோடெக்</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>ஆடியோ அமைப்புகள்</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>ஆடியோ உள்ளமைவு</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ஸ்டீரியோ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 சரவுண்ட் சவுண்ட்</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 சரவுண்ட் சவுண்ட்</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 சரவுண்ட் சவுண்ட்</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது ஹோஸ்ட் PC ஸ்பீக்கர்களை ஒலியடக்கு</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>இந்த அமைப்பு நடைமுறைக்கு வர, தற்போது இயங்கும் எந்த கேமையும் மறுதொடக்கம் செய்ய வேண்டும்</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Corvantis செயலில் உள்ள சாளரமாக இல்லாதபோது ஆடியோ ஸ்ட்ரீமை ஒலியடக்கு</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab மூலம் ஸ்ட்ரீமிலிருந்து வெளியேறும்போது அல்லது வேறொரு சாளரத்தில் கிளிக் செய்யும்போது Corvantis இன் ஆடியோவை ஒலியடக்கும்.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>மைக்ரோஃபோன் ஸ்ட்ரீமிங்கை இயக்கு (சோதனை)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>திரை இணைப்புப் பயன்முறை</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane டிஸ்ப்ளே கட்டுப்பாடு</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>ஹோஸ்ட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>ஸ்ட்ரீமிங்கிற்கு கேம் அமைப்புகளை மேம்படுத்து</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>ஸ்ட்ரீம் முடிந்த பின் ஹோஸ்ட் PC இல் ஆப்பிலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ஸ்ட்ரீமை முடிக்கும்போது நீங்கள் ஸ்ட்ரீம் செய்யும் ஆப் அல்லது கேமை இது மூடிவிடும். சேமிக்கப்படாத முன்னேற்றம் அனைத்தும் இழக்கப்படும்!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>பின்னணிப் படத்தைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>படக் கோப்புகள் (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>மென்பொருள் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>தானியங்கு</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>சாளரக் காட்சிப் பயன்முறை</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>பயன்பாடு தொடங்கும்போது Corvantis எப்படித் திறக்க வேண்டும் என்பதைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>சாளரம்</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>பெரிதாக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>முழுத்திரை</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>சாளர நிலையையும் அளவையும் நினைவில் வை</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>அடுத்த முறை Corvantis தொடங்கும்போது முந்தைய சாளர நிலையையும் அளவையும் மீட்டமைக்கும்.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>பின்னணிப் படம்</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>கணினிப் பட்டியலிலும் பகிரப்பட்ட பயன்பாட்டுப் பக்கங்களிலும் காட்டப்படும் பின்னணியைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>பின்னணி மூலம்</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>புகைப்படம், அனிமே, தனிப்பயன் API, உள்ளூர்ப் படம் அல்லது பின்னணி இல்லை என்பதைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>புகைப்படம் (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>அனிமே (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>தனிப்பயன் API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>உள்ளூர்ப் படம்</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>பின்னணி இல்லை</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>பின்னணி ஓவர்லே ஒளிபுகாமை</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>பின்னணிப் படங்களின் மேல் உள்ள இருண்ட ஓவர்லேயின் ஒளிபுகாமையைச் சரிசெய்யவும். 0% படத்தைத் தெளிவாக வைக்கும்; 100% அதை முழுமையாக இருட்டாக்கும்.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>பின்னணிப் பட API</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>பட API அல்லது நேரடிப் பட URL ஐ உள்ளிடவும். காலியாக விட்டால் புகைப்படம் மீட்டமைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>உள்ளூர்ப் பின்னணிப் படம்</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>JPG, PNG, WebP அல்லது BMP படத்தைத் தேர்ந்தெடுக்கவும். பின்னணியை மாற்ற ஒரு படத்தைக் கணினிப் பட்டியலுக்கு இழுத்தும் விடலாம்.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>படத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>இயல்புநிலைப் பின்னணியை மீட்டமை</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>தனிப்பயன் API மற்றும் உள்ளூர்ப் படத்தை அழித்து, புகைப்படத்துக்குத் திரும்பும்.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>இயல்புநிலையை மீட்டமை</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>அறிவிப்புகள் மற்றும் ஒருங்கிணைப்புகள்</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>இணைப்புத் தர எச்சரிக்கைகளைக் காட்டு</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>உள்ளமைவு எச்சரிக்கைகளைக் காட்டு</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence ஒருங்கிணைப்பு</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>நீங்கள் ஸ்ட்ரீம் செய்யும் கேமின் பெயரைக் காட்ட உங்கள் Discord நிலையைப் புதுப்பிக்கும்.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது டிஸ்ப்ளேவை விழிப்புடன் வை</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது ஸ்கிரீன்சேவர் தொடங்குவதையும் டிஸ்ப்ளே உறக்கநிலைக்குச் செல்வதையும் தடுக்கும்.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>புதுப்பிப்புகளைத் தானாகச் சரிபார்</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>ஆப் தொடங்கும்போது Corvantis இன் புதிய பதிப்புகளைச் சரிபார்க்கும்.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>மவுஸ்</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>கேம்களுக்குப் பதிலாகத் தொலைநிலை டெஸ்க்டாப்புக்கு மவுஸை மேம்படுத்து</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>கிளையன்ட்டின் மவுஸ் கர்சரைப் பிடிக்காமல் தடையற்ற மவுஸ் கட்டுப்பாட்டை இது வழங்குகிறது. தொலைநிலை டெஸ்க்டாப் பயன்பாட்டுக்கு ஏற்றது, ஆனால் பெரும்பாலான கேம்களில் வேலை செய்யாது.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது Ctrl+Alt+Shift+M மூலம் இதை மாற்றலாம்.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>குறிப்பு: GeForce Experience இல் உள்ள பிழை காரணமாக, உங்கள் ஹோஸ்ட் PC இல் பல மானிட்டர்கள் இருந்தால் இந்த விருப்பம் சரியாக வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>உள்ளூர் கர்சரைக் காட்டு</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>கிளையன்ட்டின் மவுஸ் கர்சரை ஸ்ட்ரீமில் தெரியச் செய்யும்.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது Ctrl+Alt+Shift+C மூலம் இதை மாற்றலாம்.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>இடது மற்றும் வலது மவுஸ் பொத்தான்களை மாற்று</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt மற்றும் Win விசைகளை மாற்று</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>மவுஸ் உருட்டும் திசையைத் தலைகீழாக்கு</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>விசைப்பலகை</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>சிஸ்டம் விசைப்பலகைக் குறுக்குவழிகளைப் பிடி</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது பொதுவாகக் கிளையன்ட் OS கையாளும் Alt+Tab போன்ற சிஸ்டம் அளவிலான விசைப்பலகைக் குறுக்குவழிகளைப் பிடிக்க இது அனுமதிக்கும்.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>குறிப்பு: Windows இல் Ctrl+Alt+Del போன்ற சில விசைப்பலகைக் குறுக்குவழிகளை Corvantis உட்பட எந்தப் பயன்பாடும் இடைமறிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>பிடிப்புப் பயன்முறை</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>சிஸ்டம் விசைப்பலகைக் குறுக்குவழிகள் எப்போது பிடிக்கப்பட வேண்டும் என்பதைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>முழுத்திரையில்</translation>
    </message>
    <message>
        <source>always</source>
        <translation>எப்போதும்</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>தொடு உள்ளீடு</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>தொடுதிரையை மெய்நிகர் டிராக்பேடாகப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>தேர்வுசெய்தால், தொடுதிரை டிராக்பேட் போலச் செயல்படும். தேர்வுநீக்கினால், தொடுதிரை மவுஸ் சுட்டியை நேரடியாகக் கட்டுப்படுத்தும்.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>கிடைக்கும்போது துல்லியமான டச்பேட் உள்ளீட்டைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>இணக்கமான Duduveri ஹோஸ்ட்களுக்கு நேட்டிவ் பல-தொடு டிராக்பேட் தொடுதல்களை அனுப்பும். ஆதரிக்கப்படாத சாதனங்களும் ஹோஸ்ட்களும் சுட்டி உள்ளீட்டுக்குத் திரும்பும். மாற்றங்கள் அடுத்த ஸ்ட்ரீமில் பொருந்தும்.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense ஹேப்டிக்ஸ்</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>USB வழியாக இணைக்கப்பட்ட DualSense இன் சேனல்கள் 3 மற்றும் 4 க்கு அசல் PCM ஐ அனுப்பும். இணைப்பதற்கு முன் எண்ட்பாயிண்ட் சரிபார்க்கப்படும். மாற்றங்கள் அடுத்த ஸ்ட்ரீமில் பொருந்தும்.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>சுருக்கமான, பகுப்பாய்வு செய்யப்பட்ட ஹேப்டிக்ஸ் சிக்னலைப் பெற்று, இணைக்கப்பட்ட கன்ட்ரோலரின் அதிர்வு மோட்டார்கள் மூலம் இயக்கும். மாற்றங்கள் அடுத்த ஸ்ட்ரீமில் பொருந்தும்.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>இயற்பியல் DualSense (நேட்டிவ் HD ஹேப்டிக்ஸ்)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>உருவகப்படுத்தப்பட்ட DualSense (பகுப்பாய்வு செய்த அதிர்வு)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>கேம்பேட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>கேம்பேட்டின் A/B மற்றும் X/Y பொத்தான்களை மாற்று</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>இது கேம்பேட்களை Nintendo பாணி பொத்தான் அமைப்புக்கு மாற்றும்</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>ஜாய்ஸ்டிக் டெட்சோன்</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>இந்தச் சதவீதத்துக்குக் கீழான ஸ்டிக் சாய்வுகளைப் புறக்கணிக்கும், எ.கா. நகரும் ஸ்டிக்கை ஈடுசெய்ய. 0% ஸ்டிக் உள்ளீட்டை மாற்றமின்றி அனுப்பும்.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>கேம்பேட் #1 ஐ எப்போதும் இணைந்ததாக்கு</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>இந்த PC உடன் உண்மையில் கேம்பேட் எதுவும் இணைக்கப்படாவிட்டாலும், ஒரு கேம்பேட் ஹோஸ்ட்டுடன் எப்போதும் இணைந்திருக்கும்படி கட்டாயப்படுத்தும்.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>தொடங்கிய பின் கேம்பேட்கள் இணைக்கப்படுவதை ஆதரிக்காத கேமை ஸ்ட்ரீம் செய்யும்போது மட்டுமே இந்த விருப்பத்தை இயக்கவும்.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>&apos;%1&apos; பொத்தானை அழுத்திப் பிடித்து கேம்பேட்களால் மவுஸ் கட்டுப்பாட்டை இயக்கு</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>இது முடக்கப்பட்டிருக்கும்போது, %1 ஐ அழுத்திப் பிடித்தால் அதற்குப் பதிலாக ஸ்ட்ரீமின்போதான ஓவர்லே மெனு திறக்கும்.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis பின்னணியில் இருக்கும்போதும் கேம்பேட் உள்ளீட்டைச் செயலாக்கு</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis தற்போது ஃபோகஸில் உள்ள சாளரமாக இல்லாவிட்டாலும் கேம்பேட் உள்ளீடுகளைப் பிடிக்க அனுமதிக்கும்</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>கேம்பேட் வெளியேறும் சேர்க்கை</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(இயல்புநிலை)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>எந்தப் பொத்தான் சேர்க்கை ஸ்ட்ரீமிங்கிலிருந்து வெளியேறும் என்பதைத் தேர்ந்தெடுக்கவும். இயல்புநிலை உங்கள் சாதனத்தில் வேலை செய்யவில்லை என்றால் மாற்றுகளைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>வீடியோ பைப்லைன்</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>வீடியோ டிகோடர்</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>மென்பொருள் டிகோடிங்கைக் கட்டாயப்படுத்து</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>வன்பொருள் டிகோடிங்கைக் கட்டாயப்படுத்து</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>ரெண்டரர்</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4 ஐ இயக்கு</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>டெஸ்க்டாப் மற்றும் அதிக உரை கொண்ட கேம்களை ஸ்ட்ரீம் செய்ய நல்லது, ஆனால் வேகமான கேம்களுக்குப் பரிந்துரைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>நெட்வொர்க்</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>உள்ளூர் நெட்வொர்க்கில் PCகளைத் தானாகக் கண்டறி (பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>தடுக்கப்பட்ட இணைப்புகளைத் தானாகக் கண்டறி (பரிந்துரைக்கப்படுகிறது)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>கண்டறிதல்கள்</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>ஸ்ட்ரீமிங்கின்போது செயல்திறன் புள்ளிவிவரங்களைக் காட்டு</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது நிகழ்நேர ஸ்ட்ரீம் செயல்திறன் தகவலைக் காட்டும்.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>ஸ்ட்ரீமிங்கின்போது எப்போது வேண்டுமானாலும் %1 அல்லது %2 மூலம் இதை மாற்றலாம்.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link அல்லது Raspberry Pi இல் செயல்திறன் ஓவர்லே ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>ஓவர்லே மெனு நிலை</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>கேம்பேட் இணைக்கப்பட்டிருக்கும்போது, இது முடக்கப்படாத வரை %1 ஐ அழுத்திப் பிடித்தாலும் மெனு திறக்கும் (கேம்பேட் மவுஸ் முடக்கப்பட்டிருக்க வேண்டும்).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>மேல் விளிம்பு</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>வலது விளிம்பு</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>இடது விளிம்பு</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>மிதக்கும் பொத்தான் (இயல்புநிலை)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>முடக்கப்பட்டது</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>ஆடியோ கேப்சர் சாதனம் இல்லை. GeForce Experience ஐ மீண்டும் நிறுவினால் இந்தப் பிழை சரியாகும்.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>விசைப்பலகை இல்லையா? திரை விசைப்பலகையைத் திறக்க %1 ஐ அழுத்தவும்.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>ஓவர்லே மெனு</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>விரைவுச் செயல்கள்</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>மெனு நிலை</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>பிட்ரேட்</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>ஹோஸ்ட் கோப்புகள்</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB சாதனங்கள்</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>சாதனத்தைச் செயல்படுத்து</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>முழுத்திரையை மாற்று</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>மைக்ரோஃபோன்</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>கேம்பேட் மவுஸ்</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>துண்டி</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis இலிருந்து வெளியேறு</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>செயல்திறன் புள்ளிவிவரங்கள்</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>மவுஸ் பயன்முறை</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>கர்சரைக் காட்டு/மறை</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>சிறிதாக்கு</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>மவுஸை விடுவி</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>கிளிப்போர்டை ஒட்டு</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>சுட்டிப் பகுதிப் பூட்டு</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>மேல் விளிம்பு</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>வலது விளிம்பு</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>இடது விளிம்பு</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>மிதக்கும் பொத்தான்</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>முடக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>ஸ்கேன் செய்கிறது</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>சாதனங்கள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>இணைக்கிறது — ரத்துசெய்ய தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>இணைக்கப்பட்டது — விடுவிக்க தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>விடுவிக்கிறது</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>செயல்படுத்த தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>நகர்த்து</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>கிளையன்ட் அடையாளத்தை %1 இல் சேமிக்க முடியவில்லை; இணைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>ஹோஸ்ட் பட்டியலை %1 இல் சேமிக்க முடியவில்லை: கோப்பில் எழுத முடியாது; இணைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>%1 உடன் இணைக்கப்பட்டது, ஆனால் ஹோஸ்ட் பட்டியலை %2 இல் சேமிக்க முடியவில்லை; கிளையன்ட்டுக்கு இந்த இணைப்பு நினைவில் இருக்காது</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>கணினிகள்</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>குறிப்பிட்ட PC உடன் இணைக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>இந்த PC இன் இணைய இணைப்பு Corvantis ஐத் தடுக்கிறது. இந்த நெட்வொர்க்கில் இணைந்திருக்கும்போது இணையம் வழியான ஸ்ட்ரீமிங் வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>சாத்தியமான தீர்வுகளுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>%1 க்கான ஆப் பட்டியலைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1 க்கு இணைப்பு IP முகவரிகள் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>%1 உடன் இணைய IP முகவரியைத் தேர்ந்தெடுக்கவும்:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 இல் உள்ள GeForce Experience பதிப்பு இந்த Corvantis பில்டால் ஆதரிக்கப்படவில்லை. %1 இலிருந்து ஸ்ட்ரீம் செய்ய Corvantis ஐப் புதுப்பிக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>தேடுகிறது</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>கணினிகள் இல்லை</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>தானியங்கு PC கண்டறிதல் முடக்கப்பட்டுள்ளது. உங்கள் PC ஐக் கைமுறையாகச் சேர்க்கவும்.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>உங்கள் உள்ளூர் நெட்வொர்க்கில் இணக்கமான ஹோஸ்ட்களைத் தேடுகிறது...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>தானியங்கு PC கண்டறிதல் இங்கு கிடைக்கவில்லை. மேல் வலதுபுறத்தில் உள்ள PC சேர் பொத்தான் (+) மூலம் உங்கள் PC ஐ அதன் முகவரியைக் கொண்டு சேர்க்கவும்.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>உங்கள் ஹோஸ்ட் PC இல் %1 ஐ உள்ளிடவும். இணைத்தல் முடிந்ததும் இந்த உரையாடல் மூடப்படும்.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>உங்கள் ஹோஸ்ட் PC இல் Duduveri இயங்கினால், PIN ஐ உள்ளிட Duduveri வலை UI க்குச் செல்லவும்.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; ஐ நிச்சயமாக அகற்ற வேண்டுமா?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Corvantis இன் இணைப்புச் சோதனை சர்வர்கள் எதையும் இந்த PC இலிருந்து அணுக முடியாததால் நெட்வொர்க் சோதனையைச் செய்ய முடியவில்லை. உங்கள் இணைய இணைப்பைச் சரிபார்க்கவும் அல்லது பிறகு மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>இந்த நெட்வொர்க் Corvantis ஐத் தடுப்பதாகத் தெரியவில்லை. இன்னும் இணைப்பதில் சிக்கல் இருந்தால், உங்கள் PC இன் ஃபயர்வால் அமைப்புகளைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>இணையம் வழியாக ஸ்ட்ரீம் செய்ய முயன்றால், உங்கள் கேமிங் PC இல் Corvantis Internet Hosting Tool ஐ நிறுவி, அதனுடன் வரும் Internet Streaming Tester ஐ இயக்கி கேமிங் PC இன் இணைய இணைப்பைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>உங்கள் PC இன் தற்போதைய நெட்வொர்க் இணைப்பு Corvantis ஐத் தடுப்பதாகத் தெரிகிறது. இந்த நெட்வொர்க்கில் இணைந்திருக்கும்போது இணையம் வழியான ஸ்ட்ரீமிங் வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>பின்வரும் நெட்வொர்க் போர்ட்கள் தடுக்கப்பட்டன:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>தேவையான போர்ட்கள் ஏதேனும் தடுக்கப்பட்டுள்ளதா என்பதை அறிய Corvantis உங்கள் நெட்வொர்க் இணைப்பைச் சோதிக்கிறது.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>இதற்குச் சில வினாடிகள் ஆகலாம்…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>இந்த PC க்கான புதிய பெயரை உள்ளிடவும்:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>%1 க்கான இணைப்பு IP ஐ மாற்ற முடியவில்லை.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>புகைப்படம் மீட்டமைக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>உள்ளூர்ப் பின்னணியை ஏற்ற முடியவில்லை. புகைப்படம் மீட்டமைக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>ஒரு நேரத்தில் ஒரு உள்ளூர்ப் படத்தை மட்டும் விடவும்.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>வால்பேப்பராக அமைக்க விடவும்</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>வால்பேப்பரைச் சேமி</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>வால்பேப்பரைப் புதுப்பி</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>புதுப்பிப்புகளுக்கு இடையே குறைந்தது 10 வினாடிகள் காத்திருக்கவும்.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>சேமிக்கும் இடத்தைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>படக் கோப்புகள் (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw படங்கள் (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>படம் சேமிக்கப்பட்டது: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>சேமிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>சேமிப்பு முடிவு</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 ஐச் சேர்க்க முடியவில்லை: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>அதன் பதிலை ஹோஸ்ட்டாக எடுத்துக்கொள்ள முடியவில்லை</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>அது தனித்த ID எதையும் அனுப்பவில்லை, எனவே பிற ஹோஸ்ட்களிலிருந்து பிரித்தறிய முடியாது</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PC இலிருந்து வந்த PIN பொருந்தவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ஹோஸ்ட் PC இல் முந்தைய அமர்வு இன்னும் இயங்கும்போது இணைக்க முடியாது. இயங்கும் கேம்களிலிருந்து வெளியேறவும் அல்லது ஹோஸ்ட் PC ஐ மறுதொடக்கம் செய்யவும், பிறகு மீண்டும் இணைக்க முயலவும்.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>இணைத்தல் தோல்வியடைந்தது. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>மற்றொரு இணைப்பு முயற்சி ஏற்கெனவே நடைபெறுகிறது.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience பிழையை வழங்கியது: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>இயங்கும் கேம் இந்த PC இலிருந்து தொடங்கப்படவில்லை. ஹோஸ்ட் PC இல் கேமிலிருந்து கைமுறையாக வெளியேற வேண்டும் அல்லது கேமை முதலில் தொடங்கிய சாதனத்தைப் பயன்படுத்த வேண்டும்.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>வெளிப்புற உலாவி எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>சூழலைச் சரிபார்க்கிறது…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP கர்னல் தொகுதி ஏற்றப்படவில்லை. நீங்கள் ஒரு சாதனத்தைப் பகிரும்போது Corvantis அதைத் தானாக ஏற்றும்.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB டிரைவர் இயங்கவில்லை. VBoxUSBMon ஐ நிர்வாகியாகத் தொடங்கவும், அல்லது Windows ஐ மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>உடன் வரும் USB பகிர்வுச் சேவையைச் சரிபார்க்க முடியவில்லை. Corvantis ஐ மீண்டும் நிறுவவும்.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB பகிர்வுச் சூழலைச் சரிபார்க்க முடியவில்லை. usbip நிறுவலைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB சேவையையும் டிரைவரையும் சரிபார்க்க முடியவில்லை. usbipd-win நிறுவலைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · தயார்</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · சேவை இயங்குகிறது</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>நிறுவப்பட்டுள்ளது (v%1). usbipd டீமன் இயங்கவில்லை; நீங்கள் ஒரு சாதனத்தைப் பகிரும்போது Corvantis அதைத் தொடங்கும்.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>நிறுவப்பட்டுள்ளது (v%1). usbipd சேவை இயங்கவில்லை.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>உடன் வரும் USB பகிர்வுச் சேவை இல்லை. Corvantis ஐ மீண்டும் நிறுவவும்.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>நிறுவப்படவில்லை. USB சாதனங்களைப் பகிர usbip கருவி தேவை. உங்கள் விநியோகத்தின் USB/IP தொகுப்பை (usbip-utils அல்லது linux-tools) நிறுவவும்.</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>நிறுவப்படவில்லை. USB சாதனங்களைப் பகிர usbipd-win தேவை.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB சாதன ஃபார்வர்டிங்</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>உள்ளூர் கேம்பேட்களையும் பிற சாதனங்களையும் ஸ்ட்ரீமிங் ஹோஸ்ட்டுடன் பகிரவும். ஸ்ட்ரீமின்போது ஒவ்வொரு சாதனத்துக்கும் ஃபார்வர்டிங் உறுதிப்படுத்தப்படும், எப்போது வேண்டுமானாலும் நிறுத்தலாம்.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB சாதன ஃபார்வர்டிங்கை இயக்கு</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>முடக்கப்பட்டிருக்கும்போது, ஸ்ட்ரீமிங் எந்த USB ஃபார்வர்டிங் சேவையையும் தேடாது, தொடங்காது.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB பகிர்வுச் சேவை</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>புதுப்பி</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>நிறுவு / சரிசெய்</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>பகிரப்பட்ட சாதனங்கள்</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>ஸ்ட்ரீமிங் ஹோஸ்ட்டுக்கு எந்தச் சாதனங்களை ஃபார்வர்டு செய்யலாம் என்பதைத் தேர்ந்தெடுக்கவும். பகிர்வு இந்தக் கணினியிலிருந்து சாதனத்தை எடுத்துக்கொள்ளும்.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>சாதனங்களை நிர்வகி…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>சாதனக் கிடைப்புத்தன்மை</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>macOS தானே நிர்வகிக்கும் சாதனங்கள் — விசைப்பலகைகள், மவுஸ்கள், சேமிப்பகம், கேமராக்கள் — &quot;macOS பயன்படுத்துகிறது&quot; எனக் காட்டப்படும், நிர்வாகி அணுகல் இல்லாமல் அவற்றைப் பகிர முடியாது.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>ஒரு சாதனம் பகிரப்பட்டிருக்கும்போது, USB/IP டிரைவர் அதை எடுத்துக்கொள்ளும், நீங்கள் விடுவிக்கும் வரை அது இந்தக் கணினியில் வேலை செய்யாது. முதல் பகிர்வு நிர்வாகி உறுதிப்படுத்தலைக் கேட்கும்; அந்த அங்கீகாரம் சில நிமிடங்களுக்கு நினைவில் வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>குரல் உள்ளீடு</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>மைக்ரோஃபோன் ஆடியோ USB ஃபார்வர்டிங் வழியாகச் செல்லாது. குரலுக்கு ஸ்ட்ரீமின்போதான மைக்ரோஃபோன் அம்சத்தைப் பயன்படுத்தவும்.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB அனுப்புதலுக்கு Windows தேவை.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>பின்னணிப் படத்தைப் பெற முடியவில்லை. பிறகு மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>பின்னணிப் பதிவிறக்கத்தின் நேரம் முடிந்தது</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>தவறான Pipw வழிமாற்றுச் சங்கிலி</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>தவறான அல்லது மிகப் பெரிய Pipw படம்</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw படம் 20 MiB வரம்பை மீறுகிறது</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>தவறான Pipw வழிமாற்று</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API பட வழிமாற்றை வழங்கவில்லை</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw படம் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>இந்தப் பின்னணிப் படம் கிடைக்கவில்லை. வேறொரு படத்தை முயலவும்.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>இந்த நிறுவலுக்கு ஆப்பினுள் புதுப்பித்தல் ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>ஒரு புதுப்பிப்பு ஏற்கெனவே நடைபெறுகிறது.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>புதுப்பிப்பு URL தவறானது.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>இந்த வெளியீட்டுக்கான புதுப்பிப்புத் தொகுப்பு கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>புதுப்பிப்புத் தொகுப்பில் தவறான ஒருமைப்பாட்டுத் தகவல் உள்ளது.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>தற்போதைய Corvantis கோப்புறையில் எழுத முடியாது. Corvantis ஐ எழுதக்கூடிய இடத்துக்கு நகர்த்தவும், போதுமான அனுமதிகளுடன் இயக்கவும், அல்லது புதுப்பிப்பைக் கைமுறையாகப் பதிவிறக்கி நிறுவவும்.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>புதுப்பிப்புக்கான தற்காலிகக் கோப்புறையை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>வட்டில் புதுப்பிப்புத் தொகுப்பை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>புதுப்பிப்பைப் பதிவிறக்குகிறது...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>புதுப்பிப்புக்குப் போதுமான வட்டு இடம் இல்லை. சுமார் %1 MB காலி இடம் தேவை.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>புதுப்பிப்புக்கான காலி வட்டு இடத்தைக் கண்டறிய முடியவில்லை.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>புதுப்பிப்புத் தொகுப்பை வட்டில் எழுதும்போது தோல்வியடைந்தது.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>புதுப்பிப்பைப் பதிவிறக்குகிறது... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>புதுப்பிப்பைப் பதிவிறக்குகிறது... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>புதுப்பிப்பைப் பதிவிறக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>புதுப்பிப்பைச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>புதுப்பிப்பு நிறுவியைத் தயார்செய்ய முடியவில்லை.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>புதுப்பிப்பானைத் தொடங்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>புதுப்பிப்பை நிறுவி Corvantis ஐ மறுதொடக்கம் செய்கிறது...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>பதிவிறக்கிய புதுப்பிப்புத் தொகுப்பைச் சரிபார்க்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>பதிவிறக்கிய புதுப்பிப்புத் தொகுப்பு ஒருமைப்பாட்டுச் சோதனையில் தோல்வியடைந்தது.</translation>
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
        <translation>%1 இலிருந்து வெளியேறுகிறது...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>ஹோஸ்ட்டைப் பின்பற்று</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Duduveri ஹோஸ்ட் அமைப்பை மேலெழுதாமல் பயன்படுத்தும்.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>செயல்பாடில்லாப் பயன்முறை</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>செயல்பாடில்லாப் பயன்முறையை அனுப்பி, தற்போதைய டிஸ்ப்ளே அமைப்பை வைத்திருக்கும்.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>செயல்படுத்தும் பயன்முறை</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>ஸ்ட்ரீமிங்கிற்குத் தேர்ந்தெடுத்த டிஸ்ப்ளேவைச் செயல்படுத்தும்.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>முதன்மை ஸ்ட்ரீமிங் பயன்முறை</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>தேர்ந்தெடுத்த டிஸ்ப்ளேவைச் செயல்படுத்தி அதை முதன்மையாக அமைக்கும்.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>இரண்டாம்நிலை ஸ்ட்ரீமிங் பயன்முறை</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>தற்போதைய முதன்மை டிஸ்ப்ளேவை வைத்து, தேர்ந்தெடுத்த டிஸ்ப்ளேவை இரண்டாம்நிலையாகப் பயன்படுத்தும்.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>பிரத்யேக டிஸ்ப்ளே ஸ்ட்ரீமிங் பயன்முறை</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>தேர்ந்தெடுத்த டிஸ்ப்ளேவை மட்டும் பயன்படுத்தி, மற்ற டிஸ்ப்ளேக்களை முடக்கும்.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>தேர்ந்தெடுக்கப்பட்டது</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>இணைப்பு IP ஐத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>வகை: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>எச்சரிக்கை: இந்த முகவரி இன்னும் வினவல் மூலம் சரிபார்க்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;தானியங்கு&quot; தானியங்கு மாற்றுவழியுடன் இயல்புநிலை முகவரித் தேர்வைப் பயன்படுத்தும். குறிப்பிட்ட IP ஐத் தேர்ந்தெடுத்தால் இணைப்பு அந்த முகவரியில் நிலைநிறுத்தப்படும்.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>ஹோஸ்ட் பதிலளிப்பதை நிறுத்தியது (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>அது இயக்கத்தில் உள்ளதா, நெட்வொர்க்கில் இணைந்துள்ளதா எனச் சரிபார்த்து, ஸ்ட்ரீமை மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>PC உடனான இணைப்பு மெதுவாக உள்ளது
பிட்ரேட்டைக் குறைக்கவும்</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>PC உடனான இணைப்பு மோசமாக உள்ளது</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 இல் உள்ள GeForce Experience பதிப்பு இந்த Corvantis பில்டால் ஆதரிக்கப்படவில்லை. %1 இலிருந்து ஸ்ட்ரீம் செய்ய Corvantis ஐப் புதுப்பிக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>தொலைநிலை டெஸ்க்டாப் மவுஸ் பயன்முறையை இயக்கும் உங்கள் தேர்வு கேம்களில் சிக்கல்களை ஏற்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>மென்பொருள் டிகோடிங்கைக் கட்டாயப்படுத்தும் உங்கள் அமைப்புத் தேர்வு ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் AV1 ஐக் கட்டாயப்படுத்தும் உங்கள் தேர்வால் மென்பொருள் டிகோடிங் பயன்படுத்தப்படுகிறது. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>உங்கள் ஹோஸ்ட் மென்பொருள் அல்லது GPU AV1 என்கோடிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் HEVC ஐக் கட்டாயப்படுத்தும் உங்கள் தேர்வால் மென்பொருள் டிகோடிங் பயன்படுத்தப்படுகிறது. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>உங்கள் ஹோஸ்ட் PC HEVC என்கோடிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் H.264 ஐக் கட்டாயப்படுத்தும் உங்கள் தேர்வால் மென்பொருள் டிகோடிங் பயன்படுத்தப்படுகிறது. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>உங்கள் ஹோஸ்ட் PC யும் கிளையன்ட் PC யும் ஒரே வீடியோ கோடெக்குகளை ஆதரிக்கவில்லை. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>உங்கள் கிளையன்ட் GPU H.264 டிகோடிங்கை ஆதரிக்கவில்லை. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 கோடெக்குடன் HDR ஆதரிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>உங்கள் ஹோஸ்ட் PC HDR ஸ்ட்ரீமிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் HDR ஐக் கட்டாயப்படுத்தும் உங்கள் தேர்வால் மென்பொருள் டிகோடிங் பயன்படுத்தப்படுகிறது. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>இந்த PC இன் GPU HDR ஸ்ட்ரீமிங்கிற்கான AV1 Main10 டிகோடிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>இந்த PC இன் GPU HDR ஸ்ட்ரீமிங்கிற்கான HEVC Main10 டிகோடிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>இந்த PC இன் GPU HDR ஸ்ட்ரீமிங்கிற்கான 10-பிட் HEVC அல்லது AV1 டிகோடிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>உங்கள் ஹோஸ்ட் PC யும் கிளையன்ட் PC யும் ஒரே HDR வீடியோ கோடெக்குகளை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>உங்கள் ஹோஸ்ட் PC YUV 4:4:4 ஸ்ட்ரீமிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>தேர்ந்தெடுத்த வீடியோ கோடெக்குக்கு உங்கள் ஹோஸ்ட் PC YUV 4:4:4 ஸ்ட்ரீமிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU ஆதரவு இல்லாமல் YUV 4:4:4 ஐக் கட்டாயப்படுத்தும் உங்கள் தேர்வால் மென்பொருள் டிகோடிங் பயன்படுத்தப்படுகிறது. இது ஸ்ட்ரீமிங் செயல்திறனைக் குறைக்கலாம்.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>தேர்ந்தெடுத்த வீடியோ கோடெக்குக்கு இந்த PC இன் GPU YUV 4:4:4 டிகோடிங்கை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K ஸ்ட்ரீமிங்கிற்கு GeForce Experience 3.0 அல்லது அதற்கு மேற்பட்டது தேவை.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>நீங்கள் தேர்ந்தெடுத்த சரவுண்ட் சவுண்ட் அமைப்பைத் தற்போதைய ஆடியோ சாதனம் ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>ஆடியோ சாதனத்தைத் திறக்க முடியவில்லை. இந்த அமர்வின்போது ஆடியோ கிடைக்காது.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>இணைக்கப்பட்ட ஒரு கேம்பேட்டுக்கு மேப்பிங் இல்லை, அதைப் பயன்படுத்த முடியாது. இதைத் தீர்க்க Corvantis உதவியைப் பார்வையிடவும்.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>உங்கள் ஹோஸ்ட் PC இன் GPU 4K க்கு மேற்பட்ட வீடியோ தெளிவுத்திறன்களை ஸ்ட்ரீம் செய்வதை ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>4K க்கு மேற்பட்ட வீடியோ தெளிவுத்திறன்களை H.264 கோடெக் ஆதரிக்கவில்லை.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>உங்கள் கோடெக் தேர்வும் வன்பொருள் டிகோடிங்கைக் கட்டாயப்படுத்தும் அமைப்பும் இணக்கமானவை அல்ல. நீங்கள் தேர்ந்தெடுத்த கோடெக்கை டிகோட் செய்யும் ஆதரவு இந்த PC இன் GPU க்கு இல்லை.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>இந்த PC இன் GPU இல் வன்பொருள் டிகோடிங் ஆதரவு இல்லாததால், வன்பொருள் டிகோடிங்கைக் கட்டாயப்படுத்தும் உங்கள் தேர்வை நிறைவேற்ற முடியாது.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>இயற்பியல் DualSense ஹேப்டிக்ஸ் தேர்ந்தெடுக்கப்பட்டது, ஆனால் செயலில் உள்ள USB DualSense நான்கு-சேனல் ஆடியோ எண்ட்பாயிண்ட் இன்னும் கண்டறியப்படவில்லை. இந்த ஸ்ட்ரீமின்போது Corvantis தொடர்ந்து சரிபார்க்கும்.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>பிட்ரேட்: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>ஹோஸ்ட் பிழையை வழங்கியது: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>ஹோஸ்ட் கோப்புப் பகிர்வைச் சரிபார்க்கிறது...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>ஹோஸ்ட் கோப்புப் பகிர்வு கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>ஹோஸ்ட் கோப்புகளைத் தயார்செய்கிறது...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>ஹோஸ்ட் கோப்புப் பகிர்வு கிடைக்கவில்லை. மீண்டும் முயல்கிறது...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> மீண்டும் முயல்கிறது...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>தயார்செய்கிறது</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>ஹோஸ்ட் கோப்புகளைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திறந்துள்ளது</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>ஹோஸ்ட் கோப்புகள் தயாராக உள்ளன.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>ஹோஸ்ட் கோப்புகள் தயாராக உள்ளன, ஆனால் கோப்புறை திறக்கவில்லை. %1 ஐச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>வீடியோ டிகோடரைத் தொடங்க முடியவில்லை. உங்கள் ஸ்ட்ரீமிங் அமைப்புகளைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>இணைப்பு தடைபட்டது. மீண்டும் இணைக்கிறது... (%1வி)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>மீண்டும் இணைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>ஹோஸ்ட் PC கடுமையான வீடியோ என்கோடிங் பிழையைத் தெரிவித்தது.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR பயன்முறையை முடக்கவும், ஸ்ட்ரீமிங் தெளிவுத்திறனை மாற்றவும், அல்லது உங்கள் ஹோஸ்ட் PC இன் டிஸ்ப்ளே தெளிவுத்திறனை மாற்றவும் முயலவும்.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>ஸ்ட்ரீமைத் தொடங்கும்போது உங்கள் ஹோஸ்ட் PC இல் ஏதோ தவறு நேர்ந்தது.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>உங்கள் ஹோஸ்ட் PC இல் DRM-பாதுகாக்கப்பட்ட உள்ளடக்கம் எதுவும் திறந்திருக்கவில்லை என்பதை உறுதிசெய்யவும். ஹோஸ்ட் PC ஐ மறுதொடக்கம் செய்தும் பார்க்கலாம்.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>உங்கள் நெட்வொர்க் இணைப்பு சரியாகச் செயல்படவில்லை. வீடியோ பிட்ரேட் அமைப்பைக் குறைக்கவும் அல்லது வேகமான இணைப்பை முயலவும்.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>ஹோஸ்ட்டிடமிருந்து வீடியோ எதுவும் பெறப்படவில்லை.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>இந்தப் போர்ட்(கள்)க்கான உங்கள் ஃபயர்வால் மற்றும் போர்ட் ஃபார்வர்டிங் விதிகளைச் சரிபார்க்கவும்: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>இணைப்பு துண்டிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>பிழைக் குறியீடு: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>ஸ்கேன் செய்கிறது</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB சாதனம்</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>பகிரப்பட்ட சாதனங்கள் இல்லை</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 கிடைக்கின்றன</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>மற்றொரு USB சாதனம் ஏற்கெனவே ஃபார்வர்டு செய்யப்படுகிறது.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>இந்த USB சாதனத்தை ஃபார்வர்டு செய்ய முடியாது.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>இந்த ஹோஸ்ட்டுக்கு USB ஃபார்வர்டிங் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>ஹோஸ்ட்டின் USB ஃபார்வர்டிங் ஆதரவைச் சரிபார்க்கிறது</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>இணைக்கிறது</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>தானியங்கு USB ஃபார்வர்டிங் அமைவைப் பயன்படுத்த Duduveri ஐப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Duduveri அமைப்புகளில் USB ஃபார்வர்டிங்கை இயக்கி, ஹோஸ்ட்டை மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>ஹோஸ்ட்டின் USB ஃபார்வர்டிங் கிடைக்கவில்லை. அதன் டிரைவரையும் அமைப்புகளையும் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>ஹோஸ்ட்டின் USB ஃபார்வர்டிங்கைச் சரிபார்க்க முடியவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>இணைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB டனல் இணைக்கப்பட்டது. ஹோஸ்ட்டில் சாதனம் கிடைக்கிறதா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>விடுவிக்கிறது</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 இனி ஹோஸ்டில் இயங்கவில்லை.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>ஸ்ட்ரீமிங்கைத் தொடர, ஹோஸ்டின் ஆப் பட்டியலிலிருந்து அதை மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>புதுப்பிக்கிறது</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>ஹோஸ்ட் கோப்புகளைப் புதுப்பிக்கிறது...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>இந்த ஸ்ட்ரீமுக்கு முடக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>இந்த ஸ்ட்ரீமுக்கு மைக்ரோஃபோன் முடக்கப்பட்டுள்ளது. அமைப்புகளில் &quot;மைக்ரோஃபோன் ஸ்ட்ரீமிங்கை இயக்கு&quot; என்பதை இயக்கி, பிறகு ஸ்ட்ரீமை மீண்டும் தொடங்கவும்.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>மைக்ரோஃபோனைத் தொடங்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>அமைப்புகள் கோப்பு %1: %2. மேலெழுதப்படும் முன் அதன் நகலை வைத்திருக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>அமைப்புகள் கோப்பு %1: %2. அதன் முந்தைய நிலையிலான நகல் %3 ஆக வைக்கப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>படிக்க முடியாத கிளையன்ட் சான்றிதழ் அல்லது விசையைக் கொண்டுள்ளது</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>அதன் ஹோஸ்ட் பட்டியலின் நடுவில் துண்டிக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>முழுமையாகப் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>uuid இல்லாத ஹோஸ்ட் &quot;%1&quot; ஐக் கொண்டிருந்தது, அதனுடன் எந்த ஹோஸ்ட்டையும் பொருத்த முடியாது; அது தவிர்க்கப்பட்டது, அந்த ஹோஸ்ட்டை மீண்டும் இணைக்கவும்</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>uuid %1 கொண்ட இரண்டாவது ஹோஸ்ட்டைக் கொண்டிருந்தது; அது தவிர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>ஹோஸ்ட் &quot;%1&quot; இன் படிக்க முடியாத சான்றிதழைக் கொண்டிருந்தது; அந்த ஹோஸ்ட்டை மீண்டும் இணைக்கவும்</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>பாகுபடுத்த முடியவில்லை</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>ஹோஸ்ட் பட்டியலின் சேதமடைந்த காப்புப்பிரதி இருந்தது, அதில் ஹோஸ்ட் &quot;%1&quot; இன் சான்றிதழ் இழந்தது; பட்டியலிலிருந்து அது வைக்கப்பட்டது</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>ஸ்ட்ரீமிங்</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>டிஸ்ப்ளே அமைப்புகள்</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>ஆடியோ அமைப்புகள்</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>ஹோஸ்ட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>உள்ளீட்டு அமைப்புகள்</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>கேம்பேட் அமைப்புகள்</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>புறச்சாதன அமைப்புகள்</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>இணக்கம் மற்றும் கண்டறிதல்</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>இடைமுகம்</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen சூழலமைப்பு</translation>
    </message>
    <message>
        <source>About</source>
        <translation>அறிமுகம்</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 ஐத் தொடர்கிறது...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 ஐத் தொடங்குகிறது...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 ஐத் தொடங்க முடியவில்லை: பிழை %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>இந்தப் போர்ட்(கள்)க்கான உங்கள் ஃபயர்வால் மற்றும் போர்ட் ஃபார்வர்டிங் விதிகளைச் சரிபார்க்கவும்: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>இந்த PC இன் இணைய இணைப்பு Corvantis ஐத் தடுக்கிறது. இந்த நெட்வொர்க்கில் இணைந்திருக்கும்போது இணையம் வழியான ஸ்ட்ரீமிங் வேலை செய்யாமல் போகலாம்.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>உதவிக்குறிப்பு:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>உங்கள் அமர்வைத் துண்டிக்க %1 ஐ அழுத்தவும்</translation>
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
        <translation>USB அனுப்புதலுக்கு Windows தேவை.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB டனல் உள்ளமைவு முழுமையடையவில்லை.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB டனல் ஏற்கெனவே இயங்குகிறது.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>USB சாதனங்களை ஃபார்வர்டு செய்யும் முன் இந்த ஹோஸ்ட்டுடன் இணைக்கவும்.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>ஹோஸ்ட் சான்றிதழ் நிராகரிக்கப்பட்டது: எதிர்பாராத சான்றிதழ்</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>ஹோஸ்ட் சான்றிதழ் நிராகரிக்கப்பட்டது: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>ஹோஸ்ட் தவறான USB டனல் பதிலை அனுப்பியது.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>ஹோஸ்ட்டால் USB ஃபார்வர்டிங்கைத் தொடங்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>ஹோஸ்ட்டால் USB ஃபார்வர்டிங்கைத் தொடங்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>இணைப்பு தயாராகும் முன்பே USB டனல் மூடப்பட்டது.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>உள்ளூர் USB சேவையுடனான இணைப்பு தோல்வியடைந்தது: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>ஹோஸ்ட்டுடனான இணைப்பு துண்டிக்கப்பட்டது: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB டனல் இணைப்பின் நேரம் முடிந்தது.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win நிறுவப்படவில்லை.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state தோல்வியடைந்தது (exit %1). usbipd-win 2.2.0+ தேவை.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>usbipd state வெளியீட்டைப் பாகுபடுத்த முடியவில்லை.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd ஐத் தொடங்க முடியவில்லை. usbipd-win 2.2.0+ தேவை.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>பகிர்வு கோரப்பட்டது. சாதனப் பட்டியலைப் புதுப்பிக்கிறது…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>பகிர்வை நிறுத்தக் கோரப்பட்டது. சாதனப் பட்டியலைப் புதுப்பிக்கிறது…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>உயர்த்தல் ரத்துசெய்யப்பட்டது அல்லது தோல்வியடைந்தது.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB சாதனங்களைப் பகிர்</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>சாதனம் மாறியது — விடுவித்து மீண்டும் பகிரவும்</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS பயன்படுத்துகிறது</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>இணைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>ஆதரிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>பயன்பாட்டில்</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>பகிரப்பட்டது</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>பகிரப்படவில்லை</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>ஸ்ட்ரீமின்போது, ஓவர்லேயில் USB சாதனங்கள் என்பதைத் திறந்து, ஃபார்வர்டிங்கைச் செயல்படுத்த இந்தச் சாதனத்தைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>பகிர்வு வெற்றியடைந்தால், ஓவர்லேயில் USB சாதனங்கள் என்பதைத் திறந்து, ஃபார்வர்டிங்கைச் செயல்படுத்த இந்தச் சாதனத்தைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>பகிரப்பட்ட சாதனத்தை ஃபார்வர்டிங் சேவை எடுத்துக்கொள்ளும், அது இந்தக் கணினியில் கிடைக்காது.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>ஸ்ட்ரீமின்போது ஒரு சாதனத்தை மீட்டெடுக்க, ஸ்ட்ரீம் ஓவர்லேயின் USB சாதனங்கள் மெனுவிலிருந்து அதை விடுவிக்கவும் அல்லது ஸ்ட்ரீமை முடிக்கவும். பகிர்வை Corvantis நினைவில் வைத்திருக்கும், நிர்வாகி உறுதிப்படுத்தல் தேவையில்லை.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>உள்ளூரில் மீட்டெடுக்கப் பகிர்வை நிறுத்தவும். பகிர்வு சாதனத்தை எடுத்துக்கொண்டு நிர்வாகி உறுதிப்படுத்தலைக் கேட்கும்; அந்த அங்கீகாரம் சில நிமிடங்களுக்கு நினைவில் வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>மீட்டெடுக்கப் பகிர்வை நிறுத்தவும். பகிர்வுக்கு ஒவ்வொரு சாதனத்துக்கும் ஒருமுறை நிர்வாகி உறுதிப்படுத்தல் தேவை.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB சாதனங்கள் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB சாதனம்</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>பகிர்வை நிறுத்து</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>பகிர்</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd சேவை இயங்கவில்லை. சேவையைத் தொடங்கி மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB ஃபார்வர்டிங் டிரைவர் இயங்கவில்லை. VBoxUSBMon ஐ நிர்வாகியாகத் தொடங்கவும், அல்லது Windows ஐ மறுதொடக்கம் செய்யவும்.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>உள்ளூர் USB சேவையையும் டிரைவரையும் சரிபார்க்க முடியவில்லை. usbipd-win நிறுவலைச் சரிபார்க்கவும்.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>பதிப்பு %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>எங்கள் சமூக அரட்டைக் குழுவில் சேருங்கள்</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>PC ஐக் கைமுறையாகச் சேர்</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis க்குப் புதுப்பிப்பு கிடைக்கிறது: பதிப்பு %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>புதுப்பிப்பைத் தயார்செய்கிறது...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>இணைப்பு IP</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>டிஸ்ப்ளே அமைப்புகள்</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>சிறிதாக்கு</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>பெரிதாக்கு</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>இந்த Corvantis பதிப்பு உங்கள் PC க்கு உகந்ததாக்கப்படவில்லை. சிறந்த ஸ்ட்ரீமிங் செயல்திறனுக்கு Corvantis இன் &apos;%1&apos; பதிப்பைப் பதிவிறக்கவும்.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>வேலை செய்யும் வன்பொருள் முடுக்கப்பட்ட வீடியோ டிகோடர் எதையும் Corvantis கண்டறியவில்லை. இந்த உள்ளமைவில் உங்கள் ஸ்ட்ரீமிங் செயல்திறன் கடுமையாகக் குறையலாம்.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>இந்தச் சிக்கலைத் தீர்ப்பது பற்றிய கூடுதல் தகவலுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland இல் வன்பொருள் முடுக்கம் வேலை செய்யாது. XWayland இல் தொடர்ந்தால் ஸ்ட்ரீமிங் செயல்திறன் குறையலாம். QT_QPA_PLATFORM=wayland உடன் இயக்கி முயலவும் அல்லது X11 க்கு மாறவும்.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>கூடுதல் தகவலுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>மேப்பிங் இல்லாத கேம்பேட்களை Corvantis கண்டறிந்தது:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>உங்கள் கேம்பேட்களை மேப் செய்வது பற்றிய தகவலுக்கு உதவி பொத்தானைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>நிச்சயமாக வெளியேற வேண்டுமா?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>உங்கள் ஹோஸ்ட் PC இன் IP முகவரியை உள்ளிடவும்:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>உங்களுக்குச் சொந்தமாக ஹோஸ்ட் PC இல்லையா?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>ஸ்ட்ரீம் செய்யத் தயாரான கிளவுட் ஹோஸ்ட்களை %1 வாடகைக்கு வழங்குகிறது.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>மேலும் அறிக</translation>
    </message>
</context>
</TS>
