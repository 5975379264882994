<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR10+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input and Interaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1440p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliLaunch</name>
    <message>
        <source>The identity of %1 has changed since it was paired: it was reinstalled, or another computer answers at its address. Pairing again will trust its new identity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionFeedback</name>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EcosystemPlatformCatalog</name>
    <message>
        <source>PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HarmonyOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS Enhanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvantis Rq for HarmonyOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KnownHostAddresses</name>
    <message>
        <source>Local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEVC (H.265)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening host files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+Q</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
