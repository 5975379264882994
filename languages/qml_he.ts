<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>בודק אם יש עדכונים...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>לא ניתן לבדוק אם יש עדכונים.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>יש עדכון זמין: גרסה %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>אתה משתמש בגרסה העדכנית ביותר.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>קהילת הקוד הפתוח Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen איחדה קהילה גדולה של משתמשים וקיימה דיאלוג מעמיק עם רבים מהם. בהנחיית המשוב הרחב הזה מהעולם האמיתי, הקהילה בנתה הבנה שיטתית של רשתות והזרמה, ופתרון שלם לווידאו, שמע, מגע, בקרים, רשת ושימוש בריבוי מכשירים שממשיך להשתפר. המערכת האקולוגית כוללת מחשבים שולחניים, מכשירי כף יד עם Android ו-Windows, טלוויזיות וממירים, מקרנים, מכשירי VR ועוד, ושואפת לחוויית הזרמה אלגנטית יותר וללא פשרות למשחקים, מדיה, יצירה ושיתוף פעולה מרחוק.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>בודק...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>בדוק עכשיו</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>אתר אינטרנט</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>ערוץ וידאו</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>קבוצת צ&apos;אט</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>דיווח על בעיה</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>הודעה משפטית</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>הסכם רישיון</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>הודעת צד שלישי</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>מוצר זה משתמש ב-usbipkit‏ (%1), ברישיון LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>פרויקט</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>שרת</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri הוא שרת ההזרמה המרכזי של המערכת האקולוגית Harrowfen, והוא מותקן על המכשיר הנשלט. הוא מחבר לקוחות Harrowfen למגוון רחב של מכשירים כדי לספק יכולות הזרמה חזקות יותר למשחקים, יצירה, מדיה, שליטה מרחוק ועוד.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>לביקור</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>תמונה והזרמה</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>טכנולוגיית לכידה עצמית</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>WGC משופר</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>קידוד AMD משופר</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>קידוד בפרוסות</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>מצב השהיה נמוכה</translation>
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
        <translation>קלט ואינטראקציה</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>מגע מקורי</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>עט מקורי</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>משטח מגע מדויק</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>עכבר וירטואלי</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>בקר DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>רטט HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>תפריט־על</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>שמע ושיתוף פעולה</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>שמע סוחף</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>רטט משמע</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>מיקרופון מרוחק</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>סנכרון לוח גזירים</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>שיתוף תיקיות</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>לקוחות</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>אפליקציות הלקוח משמשות כבקר עבור שרת ההזרמה.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>קישורים ידידותיים</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>לקוח Android משופר על ידי הקהילה, עם גישה חלופית לקלט נייד, תמיכה בבקרים ותכונות ממשק.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>לקוח Corvantis הראשון שנבנה עבור HarmonyOS NEXT, חלוץ Corvantis ב-HarmonyOS ותואם למערכת האקולוגית Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>כלי רשת וירטואלית שמחבר לקוחות Corvantis לשרתי Duduveri דרך האינטרנט הציבורי כשהם אינם באותה רשת מקומית.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>אין דפדפן חיצוני זמין.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>רשת מקומית</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>רשת מרוחקת</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>רשת IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>רשת אחרת</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>אוטומטי (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>בחירה אוטומטית עם חלופה</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>הפעלה ישירה</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>מוסתר</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>המשך משחק</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>הפעלת משחק</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>יציאה מהמשחק</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>הפעלה ישירה</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>הפעל אפליקציה זו מיד כשהמארח נבחר, בלי לעבור דרך רשת האפליקציות.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>הסתר משחק</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>הסתר משחק זה מרשת האפליקציות. כדי לגשת למשחקים מוסתרים, לחץ לחיצה ימנית על המארח ובחר %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>המשך משחק</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>יציאה מהמשחק</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>אין אפליקציות</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>נראה שבמחשב זה אין אפליקציות, או שחלק מהאפליקציות מוסתרות</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>בחר את כתובת ה-IP להתחברות למחשב זה:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>האם אתה בטוח שברצונך לצאת מ-%1? כל התקדמות שלא נשמרה תאבד.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>הגדרות תצוגה</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>בחר תצוגה:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>תצוגת VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>מצב שילוב מסכים:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>צילום</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>אנימה</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>ללא רקע</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>בחר סגנון רקע</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>בחר את סגנון הרקעים האקראיים המוצגים ברשימת המחשבים. ניתן לשנות זאת בכל עת בהגדרות התוכנה.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>אחליט מאוחר יותר</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>וידאו</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>ערכים גבוהים מדי עבור המחשב או החיבור שלך עלולים לגרום להשהיות, לגמגום או לשגיאות.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>רזולוציה ו-FPS</translation>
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
        <translation>מקורית</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>מקורית (ללא החריץ)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>רזולוציות מותאמות אישית אינן נתמכות רשמית על ידי GeForce Experience, ולכן היא לא תגדיר את רזולוציית התצוגה של המארח. יהיה עליך להגדיר אותה ידנית בזמן המשחק.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>רזולוציות שאינן נתמכות על ידי הלקוח או המחשב המארח עלולות לגרום לשגיאות הזרמה.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>הזן רזולוציה מותאמת אישית:</translation>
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
        <translation>מותאם אישית (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>הזן קצב פריימים מותאם אישית:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>רשת ויציבות</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>הגדרות אלה חלות על ההזרמה הבאה. ניתן להשתמש בהתאמת קצב הסיביות ובהגנה מפני אובדן מנות בנפרד.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>התאמה אוטומטית של קצב הסיביות (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>מאפשר למארח Duduveri תואם להוריד את קצב הסיביות של הווידאו כשהרשת עמוסה, עד המגבלה שלהלן.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>מגבלת קצב סיביות לווידאו</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>קצב סיביות לווידאו</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>קצב הסיביות הגבוה ביותר ש-ABR עשוי לבחור. FEC מוסיף רוחב פס.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>הורד את קצב הסיביות בחיבורים איטיים. העלה אותו כדי לשפר את איכות התמונה.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>קצב הסיביות המומלץ נקבע לפי הרזולוציה וקצב הפריימים. הזנת ערך מקבעת אותו.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>הערך שבחרת נשמר כשהרזולוציה או קצב הפריימים משתנים.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>השתמש בקצב הסיביות המומלץ (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>הגנה מפני אובדן מנות (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>שימוש בהגדרות ה-FEC של המארח. דורש מארח תואם; אחרת נעשה שימוש בהתנהגות ברירת המחדל שלו.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>בקשה ממארח תואם לבחור את רמת היתירות לפי משוב מהרשת. אחרת נעשה שימוש בהתנהגות ברירת המחדל שלו.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>האחוז הקבוע שלך גובר על הגדרות ה-FEC של המארח. 0% מבטל את FEC; ערכים גבוהים יותר מוסיפים רוחב פס ביחס לנתוני הווידאו. דורש מארח תואם.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>ברירת המחדל של המארח</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>קבוע</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>אחוז FEC קבוע</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>שיפורים</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>שיפור וידאו ב-AI (לא נתמך על ידי ה-GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>שיפור וידאו ב-AI (ניסיוני)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>שיפור וידאו ב-AI</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>שפר את איכות הווידאו באמצעות יכולות שיפור ה-AI של ה-GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>תכונה זו מגדילה את התמונה ביעילות, מפחיתה ארטיפקטים של דחיסה ומשפרת את חדות התוכן המוזרם.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>אם זמין, ודא שההגדרות המתאימות (למשל RTX Video enhancement) מופעלות בהגדרות מנהל ההתקן של ה-GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>לעיבוד HDR יש בעיות שונות בהתאם ל-GPU; אנו עובדים על כך, אך כרגע מומלץ להשתמש במצב ללא HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>שים לב: שימוש בתכונה זו במחשבים ניידים הפועלים על סוללה עלול לרוקן את הסוללה במהירות.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>קנה מידה של רזולוציית ההזרמה</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>מעבד את ההזרמה ברזולוציה נמוכה מהנבחרת ומגדיל אותה בלקוח.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>עקיפות לחיבור מרוחק</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>משמשים במקום הערכים שלמעלה בעת הזרמה דרך האינטרנט.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>רזולוציה בחיבור מרוחק</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>קצב פריימים בחיבור מרוחק</translation>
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
        <translation>הזהות של %1 השתנתה מאז הצימוד: הוא הותקן מחדש, או שמחשב אחר עונה בכתובת שלו. צימוד מחדש יסמוך על הזהות החדשה שלו.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>המחשב %1 לא צומד. פתח את Corvantis כדי לבצע צימוד לפני אחזור רשימת המשחקים.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>יוצר חיבור למחשב...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>מבצע צימוד... הזן &apos;%1&apos; ב-%2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>הצימוד הושלם בהצלחה</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 כבר צומד</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>ההתחברות ל-%1 נכשלה</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>המחשב %1 לא צומד. פתח את Corvantis כדי לבצע צימוד לפני ההזרמה.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>ההתחברות ל-%1 נכשלה</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>היציאה מהאפליקציה נכשלה, סיבה: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>יוצר חיבור למחשב...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>יוצא מהאפליקציה...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>המחשב %1 לא צומד. פתח את Corvantis כדי לבצע צימוד לפני ההזרמה.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>ההתחברות ל-%1 נכשלה</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>היציאה מהאפליקציה נכשלה, סיבה: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>האפליקציה %1 לא נמצאה</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>יוצר חיבור למחשב...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>טוען את רשימת האפליקציות...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>האם אתה בטוח שברצונך לצאת מ-%1? כל התקדמות שלא נשמרה תאבד.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>הודעת קוד פתוח ותאימות</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>אנחנו יודעים שקוד פתוח אינו דבר קל. כל תכונה, כל בדיקה, כל תשובה וכל עדכון תחזוקה עולים לאנשים אמיתיים בזמן ובמאמץ. Harrowfen פועלת לפי GPLv3 כדי שכל משתמש יוכל לקבל את קוד המקור, להבין את התוכנה, לשנות אותה בחופשיות ולהעביר את החירויות האלה הלאה.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>חירות ואחריות</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>שמרו על הודעות זכויות היוצרים והרישיון המקוריות.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>ציינו בבירור מה שיניתם.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>בעת הפצת גרסאות מותאמות או בינאריות, ספקו את קוד המקור התואם כנדרש ב-GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>אל תטילו תנאים נוספים המגבילים שימוש, לימוד, שינוי או הפצה מחדש בהמשך השרשרת.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>לא נתמוך בהפרות</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>עבור תוכנה שאושר כי היא מפרה את ה-GPL ושמפיציה מסרבים לתקן את ההפרה, Harrowfen לא תספק עבודת תאימות ייעודית, המלצות, קידום או אריזה משותפת.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>אין מטרתנו ליצור סכסוך. זה מגן על עבודת התורמים ועל זכותו של כל משתמש לקבל, לבחון ולשנות את קוד המקור.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>אם עדיין לא ניתן לאמת את ההרשאה, זמינות קוד המקור או מצב הרישיון של פרויקט, הקהילה תנהג בזהירות ותשמח להבהרות מצד המפתחים שלו. לא נתייג פרויקט כמפר ללא ראיות.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>הסכם קהילה</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>במרחבי הקהילה של Harrowfen, שימוש בתוכנה זו לפעילות בלתי חוקית, לרמאות במשחקים, לפיתוח או הפצה של צ&apos;יטים, או להתנהגות הפוגעת בזכויות אחרים אסור ולא יקבל תמיכה מהקהילה.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>כבדו רישיונות קוד פתוח ואת זכויות היוצרים של היוצרים המקוריים.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>אל תקדמו בקהילה תוכנה שאושר כי יש לה הפרות רישיון שלא טופלו.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>בעת שיתוף תוכנה, צרפו את מקור הפרויקט ומידע הרישיון שלה ככל האפשר.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>השתמשו בחלופות חופשיות וקוד פתוח אמיתיות, שפרו אותן ותרמו להן.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>אם מצב הרישיון של תוכנה אינו ברור, שאלו את הקהילה לפני שאתם מקדמים אותה.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>הערה לסיום</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>חופש התוכנה אינו מתקיים מעצמו. הוא חי בזכות ההתמדה של כל מפתח ובחירתו של כל משתמש לכבד ולהגן עליו. תודה שאתם עוזרים לשמור על קהילת הקוד הפתוח חופשית, שקופה ומזמינה, ועל שאתם מכבדים את האנשים שבונים אותה.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— מתחזקי קהילת הקוד הפתוח Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; אינה כתובת של מארח.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>הצימוד נכשל. נסה שוב.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>המארח כבר אינו מוכר.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>מצומד</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>לא מצומד</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>לא דווח</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>שם: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>מצב: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>כתובת פעילה: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>שם צימוד: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>כתובת מקומית: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>כתובת מרוחקת: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>כתובת IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>כתובת ידנית: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>כתובת MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>מצב צימוד: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>מזהה המשחק הפועל: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>פורט HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>מצב תצוגה</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>מסך מלא מספק בדרך כלל את הביצועים הטובים ביותר, אך חלון ללא מסגרת עשוי לעבוד טוב יותר עם תכונות כמו macOS Spaces,‏ Alt+Tab, כלי צילום מסך, שכבות-על על המסך וכו&apos;.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>חלון ללא מסגרת</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>חלון</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(מומלץ)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>מתיחת התמונה</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>מתעלם מיחסי הגובה-רוחב של הלקוח ושל המחשב המארח, דבר הנדרש להצגת אותות תלת-ממד Half-SBS‏ (Side-By-Side) במכשירי AR/XR שתומכים רק ב-Full-SBS (בדרך כלל 1920x1080 לכל עין, כלומר רזולוציה כוללת של 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>כיבוי V-Sync מאפשר השהיית עיבוד של פחות מפריים, אך עלול לגרום לקריעת תמונה נראית לעין</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>קצב פריימים אחיד</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>קצב פריימים אחיד מפחית מיקרו-גמגום על ידי השהיית פריימים שמגיעים מוקדם מדי</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>הפעל V-Sync כדי להשתמש בקצב פריימים אחיד.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>הפעלת HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ההזרמה תתמוך ב-HDR, אך חלק מהמשחקים עשויים לדרוש מסך HDR במחשב המארח כדי להפעיל מצב HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>הזרמת HDR אינה נתמכת במחשב זה.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>פורמט HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) הוא פורמט ה-HDR הסטנדרטי. HLG מציע תאימות טובה יותר עם מסכי SDR כאשר HDR אינו פעיל במארח.</translation>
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
        <translation>לקוח שולחני חוצה פלטפורמות של Harrowfen עבור Windows,‏ Linux,‏ macOS ו-Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>לקוח Android של Harrowfen לטלפונים, טאבלטים, טלוויזיות, מערכות מולטימדיה לרכב ומכשירי Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>לקוח HarmonyOS NEXT מקורי של Harrowfen לטלפונים, טאבלטים ומכשירי 2-ב-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>לקוח Quillmere מותאם למגע ולבקרים עבור iPhone ו-iPad</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>לקוח macOS מקורי של Harrowfen עם נתיבי HDR, שמע, לוח גזירים וקלט משופרים</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>טלפון Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>טאבלט Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / ממיר טלוויזיה</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>מערכת מולטימדיה לרכב Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>טלפון HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>טאבלט HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-ב-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>HDR מתקדם</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>קצב סיביות חכם</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>שיתוף פעולה בשולחן העבודה</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>רטט DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>סנכרון פריימים מדויק</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>רטט משמע</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>תפריט־על</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>מגע מקורי</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>עט מקורי</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>מיקרופון מרוחק</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>כיוון בג&apos;ירוסקופ</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>ממשק מותאם למגע</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>ידידותי לבקרים</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>יישומונים בזמן הזרמה</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>שיפור תמונה</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>שמע סוחף</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>סנכרון לוח גזירים</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>קלט בהשהיה נמוכה</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>לביקור</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>פלטפורמות נתמכות</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>יכולות בולטות</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>קישורים רשמיים</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>אודות קהילת הקוד הפתוח Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>מבוסס על</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>כדי לשלב הזרמה בהשהיה נמוכה, סנכרון מדויק והצגת HDR מקיפה.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>מחבר את</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>לנתיב קלט אחד למשחקים, ליצירה ולשליטה מרחוק.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>מאחד את</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>כדי להרחיב את ההזרמה מבידור ליצירה ולשיתוף פעולה.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>קבצי המארח מוכנים בסייר.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>קבצי המארח אינם מעוגנים בהפעלה זו.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>לא ניתן לפתוח את קבצי המארח בסייר.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>יכולת מיפוי הקבצים אינה זמינה</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>מזהה פריט VFS לא חוקי במיפוי קבצים: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>קבצי המארח מוכנים.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>קבצי המארח מוכנים. חלק מהפריטים הגדולים או העמוקים דולגו.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>קבצי המארח מוכנים בסייר. חלק מהפריטים הגדולים או העמוקים דולגו.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>קבצי המארח אינם זמינים.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>לא ניתן לרענן את העותק המקומי של קבצי המארח.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>לא ניתן ליצור עותק מקומי של קבצי המארח.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>לא ניתן היה להעתיק את קבצי המארח.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>לא ניתן לכתוב לקובץ מקומי: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>דפדפן קבצי המארח המובנה של Corvantis עדיין אינו זמין.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>לא ניתן לעגן את קבצי המארח ללא הפעלה פעילה מול המארח.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>לא ניתן לעגן את קבצי המארח כי עץ הקבצים המרוחק אינו זמין.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>אין ספק זמין לעיגון קבצי המארח.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>לקוח פרוטוקול מיפוי הקבצים אינו זמין</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>התיקייה המשותפת לא נמצאה</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>הפריט המרוחק לא נמצא</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>לא ניתן לפתוח תיקייה לקריאה</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>ידית הקריאה אינה פתוחה</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>לא ניתן לקרוא תיקייה</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>לא ניתן היה לפתוח את תיקיית קבצי המארח.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>תשובת היכולות אינה JSON תקין: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>חסרים כתובת מארח, פורט HTTPS, אישור או UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>תם הזמן בעת אחזור יכולת מיפוי הקבצים</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>תשובת יכולת מיפוי הקבצים גדולה מדי</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>אי-התאמה באישור המארח של מיפוי הקבצים</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>הפניות של יכולת מיפוי הקבצים אינן מותרות</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>בקשת היכולות נכשלה עם HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>שדרוג WebSocket של מיפוי הקבצים נדחה: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>כותרת accept של WebSocket במיפוי הקבצים אינה חוקית</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>תשובת שדרוג WebSocket של מיפוי הקבצים גדולה מדי</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>תם הזמן בהמתנה לשדרוג WebSocket של מיפוי הקבצים</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>יכולת מיפוי הקבצים אינה זמינה: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>כתובת ה-URL של הפעלת מיפוי הקבצים אינה חוקית</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>תם הזמן בעת פתיחת חיבור TLS למיפוי הקבצים</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>כתיבת בקשת שדרוג WebSocket של מיפוי הקבצים נכשלה</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>הפעלת WebSocket של מיפוי הקבצים אינה מחוברת</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>כתיבת הודעת WebSocket של מיפוי הקבצים נכשלה</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>קריאת RPC של מיפוי קבצים כבר מתבצעת</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>מזהה תשובת RPC של מיפוי הקבצים אינו תואם לבקשה</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>תשובת RPC לא צפויה ממיפוי הקבצים: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>קריאת RPC של מיפוי הקבצים החזירה שגיאה</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>דגלי מסגרת WebSocket שאינם נתמכים</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>התקבלה מהמארח מסגרת WebSocket ממוסכת</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>קוד פעולה WebSocket לא צפוי %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>אורך מסגרת WebSocket לא חוקי</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>מסגרת WebSocket גדולה מדי</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>מסגרת בקרה WebSocket לא חוקית</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>ה-WebSocket נסגר על ידי המארח</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>הודעת WebSocket גדולה מדי</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>מסגרת טקסט WebSocket לא צפויה</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>מסגרת המשך WebSocket לא צפויה</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>טקסט ה-WebSocket אינו UTF-8 תקין</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>תם הזמן בהמתנה למסגרת WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>כתיבת pong של WebSocket נכשלה</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>תשובת ה-WebSocket אינה JSON תקין: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>תשובת בדיקת smoke לא צפויה ממיפוי הקבצים: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>אין תיקיות משותפות במארח. במחשב המארח, לחץ לחיצה ימנית על תיקייה ושתף אותה עם Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>שיתוף הקבצים של המארח מופעל אך עדיין אינו מוכן.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>שיתוף הקבצים של המארח ממתין לאסימון הפעלה. נסה שוב בעוד רגע.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>לא משותף</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>לא ניתן היה לבדוק את שיתוף הקבצים של המארח: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>מתחיל</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>מוכן</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>קבצי המארח מוכנים. התיקיות המשותפות הן לקריאה בלבד בהפעלה זו.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>לא ניתן היה לפתוח את קבצי המארח.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>לא ניתן היה להתחבר לקבצי המארח: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>לא ניתן היה להציג את תוכן השורש של קבצי המארח: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>לא ניתן היה להכין את קבצי המארח.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתוח</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>קבצי המארח מוכנים.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>מארח זה אינו מציע שיתוף קבצים.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>מקלדת על המסך</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>רווח</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>פרופיל בהירות HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>שולט במטא-נתוני התצוגה שבהם משתמשת התצוגה הווירטואלית של Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR פעיל</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>הפעל HDR כדי להשתמש</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>שימוש בברירות המחדל של המארח</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>זיהוי אוטומטי של תצוגת הלקוח</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>הגדרת בהירות ידנית</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>לא נשלחים ערכי בהירות. Tolvane Duduveri ישתמש בברירות המחדל שהוגדרו בו.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>תצוגת ה-HDR מזוהה כשההזרמה מתחילה. זיהוי אוטומטי זמין כרגע ב-Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>השתמש בערכים מכוילים כשזיהוי התצוגה אינו זמין או מדווח מטא-נתונים לא מדויקים.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>בהירות שיא</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>בהירות מינימלית</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>בהירות מסך מלא</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>טווח בהירות HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>סקאלת PQ תפיסתית · גרור את הסמנים כדי לכוונן. המיקומים מציגים רמות אות HDR, לא את הבהירות בפועל של המסך.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>לבן SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>גבול PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>שיא</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>הזן ערכים בסדר הזה: מינימום ≤ מסך מלא ≤ בהירות שיא.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR אינו נתמך</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>הצג את כל האפליקציות</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>מצב המחשב: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>בחירת IP לחיבור</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>הער את המחשב</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>בדיקת רשת</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>שינוי שם המחשב</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>מחיקת המחשב</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>הצג פרטים</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>ניתן להשתמש רק בקובצי תמונה מקומיים כרקע</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>קובץ התמונה שנבחר אינו זמין</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>פורמט תמונה לא נתמך</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>לא ניתן לפענח את התמונה שנבחרה</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>כתובת URL לא חוקית של תמונת רקע</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>תמונת הרקע גדולה מ-20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>שרת הרקעים החזיר תשובה ריקה</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>לא ניתן לטעון את תמונת הרקע. נסה תמונה אחרת.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>לא ניתן לפענח את תמונת הרקע</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>תמונת הרקע כבר אינה זמינה. רענן אותה ונסה שוב.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>לא ניתן ליצור את תיקיית הייצוא של הרקעים</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>לא ניתן לכתוב את הקובץ</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>אוטומטי (מומלץ)</translation>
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
        <translation>קודק וידאו</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>הגדרות שמע</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>תצורת שמע</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>סטריאו</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>סראונד 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>סראונד 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>סראונד 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>השתק את רמקולי המחשב המארח בזמן הזרמה</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>עליך להפעיל מחדש כל משחק שפועל כעת כדי שהגדרה זו תיכנס לתוקף</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>השתק את שמע ההזרמה כש-Corvantis אינו החלון הפעיל</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>משתיק את השמע של Corvantis כשאתה יוצא מההזרמה עם Alt+Tab או לוחץ על חלון אחר.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>הפעלת הזרמת מיקרופון (ניסיוני)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>מצב שילוב מסכים</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>בקרת תצוגה של Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>הגדרות מארח</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>מטב את הגדרות המשחק להזרמה</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>צא מהאפליקציה במחשב המארח לאחר סיום ההזרמה</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>פעולה זו תסגור את האפליקציה או המשחק שאתה מזרים כשתסיים את ההזרמה. כל התקדמות שלא נשמרה תאבד!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>בחר תמונת רקע</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>קובצי תמונה (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>הגדרות התוכנה</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>מצב תצוגת החלון</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>בחר כיצד Corvantis ייפתח בעת הפעלת האפליקציה.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>חלון</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>מוגדל</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>מסך מלא</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>זכור את מיקום החלון וגודלו</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>שחזר את מיקום החלון וגודלו בפעם הבאה ש-Corvantis יופעל.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>תמונת רקע</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>בחר את הרקע המוצג ברשימת המחשבים ובדפי האפליקציות המשותפים.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>מקור הרקע</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>בחר צילום, אנימה, API מותאם אישית, תמונה מקומית או ללא רקע.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>צילום (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>אנימה (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>API מותאם אישית</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>תמונה מקומית</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>ללא רקע</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>אטימות שכבת הרקע</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>כוונן את האטימות של השכבה הכהה מעל תמונות הרקע. 0% משאיר את התמונה בהירה; 100% מחשיך אותה לגמרי.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API לתמונת רקע</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>הזן API של תמונות או כתובת URL ישירה של תמונה. השארת השדה ריק תחזיר את הצילום.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>תמונת רקע מקומית</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>בחר תמונת JPG,‏ PNG,‏ WebP או BMP. ניתן גם לגרור תמונה אחת אל רשימת המחשבים כדי להחליף את הרקע.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>בחר תמונה</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>שחזר את רקע ברירת המחדל</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>נקה את ה-API המותאם אישית ואת התמונה המקומית, וחזור לצילום.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>שחזר ברירת מחדל</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>התראות ושילובים</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>הצג אזהרות על איכות החיבור</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>הצג אזהרות תצורה</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>שילוב Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>מעדכן את הסטטוס שלך ב-Discord כך שיציג את שם המשחק שאתה מזרים.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>השאר את התצוגה פעילה בזמן הזרמה</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>מונע את הפעלת שומר המסך או את כניסת התצוגה למצב שינה בזמן הזרמה.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>בדוק אוטומטית אם יש עדכונים</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>בדוק אם יש גרסאות חדשות של Corvantis כשהאפליקציה מופעלת.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>עכבר</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>מטב את העכבר לשולחן עבודה מרוחק במקום למשחקים</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>מאפשר שליטה חלקה בעכבר בלי ללכוד את סמן העכבר של הלקוח. אידיאלי לשימוש בשולחן עבודה מרוחק, אך לא יעבוד ברוב המשחקים.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>ניתן להחליף מצב זה בזמן הזרמה באמצעות Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>הערה: עקב באג ב-GeForce Experience, ייתכן שאפשרות זו לא תעבוד כראוי אם למחשב המארח יש כמה מסכים.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>הצג סמן מקומי</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>הופך את סמן העכבר של הלקוח לגלוי בהזרמה.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>ניתן להחליף מצב זה בזמן הזרמה באמצעות Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>החלף בין לחצני העכבר השמאלי והימני</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>החלף בין המקשים Alt ו-Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>הפוך את כיוון הגלילה של העכבר</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>לכוד קיצורי מקלדת של המערכת</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>מאפשר ללכוד קיצורי מקלדת כלל-מערכתיים כמו Alt+Tab, שבדרך כלל מטופלים על ידי מערכת ההפעלה של הלקוח, בזמן הזרמה.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>הערה: קיצורי מקלדת מסוימים כמו Ctrl+Alt+Del ב-Windows אינם ניתנים ליירוט על ידי שום אפליקציה, כולל Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>מצב לכידה</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>בחר מתי ללכוד את קיצורי המקלדת של המערכת.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>במסך מלא</translation>
    </message>
    <message>
        <source>always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>קלט מגע</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>השתמש במסך המגע כמשטח מגע וירטואלי</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>כשמסומן, מסך המגע פועל כמשטח מגע. כשאינו מסומן, מסך המגע שולט ישירות בסמן העכבר.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>השתמש בקלט משטח מגע מדויק כשזמין</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>שולח נקודות מגע מרובות מקוריות של משטח המגע למארחי Duduveri תואמים. מכשירים ומארחים שאינם נתמכים חוזרים לקלט סמן. השינויים יחולו בהזרמה הבאה.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>רטט DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>שולח את ה-PCM המקורי לערוצים 3 ו-4 של DualSense המחובר ב-USB. נקודת הקצה נבדקת לפני החיבור. השינויים יחולו בהזרמה הבאה.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>מקבל אות רטט מנותח ודחוס ומפיק אותו דרך מנועי הרטט של הבקר המחובר. השינויים יחולו בהזרמה הבאה.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>DualSense פיזי (רטט HD מקורי)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>DualSense מדומה (רטט מנותח)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>הגדרות בקר משחק</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>החלף את לחצני A/B ו-X/Y בבקר</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>מעביר את הבקרים לפריסת לחצנים בסגנון Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>אזור מת של הסטיק</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>מתעלם מהטיות סטיק מתחת לאחוז זה, למשל כדי לפצות על סטיק שזז מעצמו. 0% שולח את קלט הסטיק ללא שינוי.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>אלץ את בקר מס&apos; 1 להיות מחובר תמיד</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>מאלץ בקר יחיד להישאר מחובר תמיד למארח, גם אם אין בפועל בקרים המחוברים למחשב זה.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>הפעל אפשרות זו רק בעת הזרמת משחק שאינו תומך בחיבור בקרים לאחר ההפעלה.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>הפעל שליטה בעכבר עם בקרים על ידי החזקת הלחצן &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>כשאפשרות זו כבויה, החזקת %1 פותחת במקום זאת את תפריט שכבת-העל בהזרמה.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>עבד קלט בקר כש-Corvantis ברקע</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>מאפשר ל-Corvantis ללכוד קלט מבקרים גם אם אינו החלון שבמוקד</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>צירוף יציאה בבקר</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(ברירת מחדל)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>בחר איזה צירוף לחצנים יוצא מההזרמה. השתמש בחלופות אם ברירת המחדל אינה עובדת במכשיר שלך.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>צינור וידאו</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>מפענח וידאו</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>אלץ פענוח תוכנה</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>אלץ פענוח חומרה</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>רכיב עיבוד</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>הפעלת YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>טוב להזרמת שולחן העבודה ומשחקים עתירי טקסט, אך לא מומלץ למשחקים מהירים.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>מצא אוטומטית מחשבים ברשת המקומית (מומלץ)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>זהה אוטומטית חיבורים חסומים (מומלץ)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>אבחון</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>הצג נתוני ביצועים בזמן הזרמה</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>הצג מידע על ביצועי ההזרמה בזמן אמת במהלך ההזרמה.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>ניתן להפעיל ולכבות זאת בכל עת בזמן הזרמה באמצעות %1 או %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>שכבת-העל של הביצועים אינה נתמכת ב-Steam Link או ב-Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>מיקום תפריט שכבת-העל</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>כשבקר מחובר, החזקת %1 פותחת גם את התפריט כל עוד אפשרות זו אינה מושבתת (דורש שעכבר הבקר יהיה כבוי).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>קצה עליון</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>קצה ימני</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>קצה שמאלי</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>כפתור צף (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>חסר התקן לכידת שמע. התקנה מחדש של GeForce Experience אמורה לפתור שגיאה זו.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>אין מקלדת? לחץ על %1 כדי לפתוח את המקלדת שעל המסך.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>תפריט שכבת-על</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>פעולות מהירות</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>מיקום התפריט</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>קצב סיביות</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>קבצי המארח</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>התקני USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>הפעל התקן</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>החלפת מצב מסך מלא</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>מיקרופון</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>עכבר בקר</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>התנתק</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>צא מ-Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>נתוני ביצועים</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>מצב עכבר</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>הצג/הסתר סמן</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזער</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>שחרר את העכבר</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>הדבק מלוח הגזירים</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>נעילת אזור הסמן</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>קצה עליון</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>קצה ימני</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>קצה שמאלי</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>כפתור צף</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>סורק</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>לא נמצאו התקנים</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>מתחבר — בחר כדי לבטל</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>מחובר — בחר כדי לשחרר</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>משחרר</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>בחר כדי להפעיל</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>בודק</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>הזזה</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>לא ניתן היה לשמור את זהות הלקוח ב-%1; הצימוד לא יבוצע</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>לא ניתן היה לשמור את רשימת המארחים ב-%1: לא ניתן לכתוב לקובץ; הצימוד לא יבוצע</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>צומד עם %1, אך לא ניתן היה לשמור את רשימת המארחים ב-%2; הלקוח לא יזכור את הצימוד</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>מחשבים</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>לא ניתן להתחבר למחשב שצוין.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>חיבור האינטרנט של מחשב זה חוסם את Corvantis. ייתכן שהזרמה דרך האינטרנט לא תעבוד כל עוד אתה מחובר לרשת זו.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>לחץ על לחצן העזרה לפתרונות אפשריים.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>לא ניתן לפתוח את רשימת האפליקציות של %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>אין כתובות IP זמינות לחיבור עבור %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>בחר את כתובת ה-IP להתחברות אל %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>הגרסה של GeForce Experience ב-%1 אינה נתמכת בגרסה זו של Corvantis. עליך לעדכן את Corvantis כדי להזרים מ-%1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>מחפש</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>אין מחשבים</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>גילוי מחשבים אוטומטי מושבת. הוסף את המחשב שלך ידנית.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>מחפש מארחים תואמים ברשת המקומית...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>גילוי מחשבים אוטומטי אינו זמין כאן. הוסף את המחשב לפי הכתובת שלו באמצעות הלחצן להוספת מחשב (+) בחלק העליון של החלון.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>הזן %1 במחשב המארח. חלון זה ייסגר כשהצימוד יושלם.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>אם במחשב המארח פועל Duduveri, עבור לממשק האינטרנט של Duduveri כדי להזין את ה-PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>האם אתה בטוח שברצונך להסיר את &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>לא ניתן היה לבצע את בדיקת הרשת, כי אף אחד משרתי בדיקת החיבור של Corvantis לא היה נגיש ממחשב זה. בדוק את חיבור האינטרנט או נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>נראה שרשת זו אינה חוסמת את Corvantis. אם עדיין יש לך בעיות בהתחברות, בדוק את הגדרות חומת האש של המחשב.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>אם אתה מנסה להזרים דרך האינטרנט, התקן את Corvantis Internet Hosting Tool במחשב המשחקים שלך והפעל את Internet Streaming Tester הכלול כדי לבדוק את חיבור האינטרנט של מחשב המשחקים.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>נראה שחיבור הרשת הנוכחי של המחשב שלך חוסם את Corvantis. ייתכן שהזרמה דרך האינטרנט לא תעבוד כל עוד אתה מחובר לרשת זו.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>פורטי הרשת הבאים נחסמו:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis בודק את חיבור הרשת שלך כדי לקבוע אם פורטים נדרשים חסומים.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>פעולה זו עשויה להימשך כמה שניות…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>הזן שם חדש למחשב זה:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>לא ניתן להחליף את כתובת ה-IP לחיבור עבור %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>הצילום שוחזר.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>לא ניתן היה לטעון את הרקע המקומי. הצילום שוחזר.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>גרור תמונה מקומית אחת בכל פעם.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>שחרר כדי להגדיר כטפט</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>שמור טפט</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>רענן טפט</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>המתן לפחות 10 שניות בין רענונים.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>בחר היכן לשמור</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>קובצי תמונה (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>תמונות Pipw‏ (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>התמונה נשמרה ב: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>השמירה נכשלה: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>תוצאת השמירה</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>לא ניתן היה להוסיף את %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>לא ניתן היה להתייחס לתשובה שלו כמארח</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>הוא לא שלח מזהה ייחודי, ולכן אי אפשר להבחין בינו לבין מארחים אחרים</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>ה-PIN מהמחשב לא תאם. נסה שוב.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>לא ניתן לבצע צימוד כל עוד הפעלה קודמת עדיין פועלת במחשב המארח. צא מכל משחק פועל או הפעל מחדש את המחשב המארח, ואז נסה לבצע צימוד שוב.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>הצימוד נכשל. נסה שוב.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>ניסיון צימוד אחר כבר מתבצע.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience החזיר שגיאה: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>המשחק הפועל לא הופעל ממחשב זה. עליך לצאת מהמשחק ידנית במחשב המארח או להשתמש במכשיר שהפעיל את המשחק במקור.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>אין דפדפן חיצוני זמין.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>בודק את הסביבה…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>מודול הליבה USB/IP אינו טעון. Corvantis טוען אותו אוטומטית כשאתה משתף התקן.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>מנהל ההתקן של USB אינו פועל. הפעל את VBoxUSBMon כמנהל מערכת, או הפעל מחדש את Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>לא ניתן לאמת את שירות שיתוף ה-USB המצורף. התקן מחדש את Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>לא ניתן לאמת את סביבת שיתוף ה-USB. בדוק את התקנת usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>לא ניתן לאמת את שירות ה-USB ומנהל ההתקן. בדוק את התקנת usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · מוכן</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · השירות פועל</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>מותקן (v%1). ה-daemon של usbipd אינו פועל; Corvantis מפעיל אותו כשאתה משתף התקן.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>מותקן (v%1). השירות usbipd אינו פועל.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>שירות שיתוף ה-USB המצורף חסר. התקן מחדש את Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>לא מותקן. הכלי usbip נדרש לשיתוף התקני USB. התקן את חבילת USB/IP של ההפצה שלך (usbip-utils או linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>לא מותקן. usbipd-win נדרש לשיתוף התקני USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>העברת התקני USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>שתף בקרים מקומיים וציוד היקפי אחר עם המארח המזרים. ההעברה מאושרת לכל התקן בנפרד במהלך ההזרמה וניתן לעצור אותה בכל עת.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>הפעלת העברת התקני USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>כשהאפשרות כבויה, ההזרמה לא תאתר ולא תפעיל שום שירות העברת USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>שירות שיתוף USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>התקנה / תיקון</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>התקנים משותפים</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>בחר אילו התקנים ניתן להעביר למארח המזרים. השיתוף משתלט על ההתקן במחשב זה.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>ניהול התקנים…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>זמינות התקנים</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>התקנים המנוהלים על ידי macOS עצמה — מקלדות, עכברים, אחסון ומצלמות — מוצגים כ&quot;בשימוש על ידי macOS&quot; ולא ניתן לשתף אותם ללא הרשאות מנהל מערכת.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>כל עוד התקן משותף, מנהל ההתקן USB/IP משתלט עליו והוא מפסיק לעבוד במחשב זה עד שתשחרר אותו. השיתוף הראשון מבקש אישור מנהל מערכת; ההרשאה נזכרת למשך כמה דקות.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>קלט קולי</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>שמע המיקרופון אינו עובר דרך העברת USB. השתמש בתכונת המיקרופון בזמן ההזרמה לקול.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>העברת USB דורשת Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>לא ניתן לאחזר תמונת רקע. נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>תם הזמן להורדת הרקע</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>שרשרת הפניות Pipw לא חוקית</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>תמונת Pipw לא חוקית או גדולה מדי</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>תמונת Pipw חורגת ממגבלת 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>הפניית Pipw לא חוקית</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>ה-API של Pipw לא החזיר הפניה לתמונה</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>תמונת Pipw אינה זמינה</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>תמונת רקע זו אינה זמינה. נסה תמונה אחרת.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>עדכון מתוך האפליקציה אינו נתמך בהתקנה זו.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>עדכון כבר מתבצע.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>כתובת ה-URL של העדכון אינה חוקית.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>חבילת העדכון לא נמצאה עבור גרסה זו.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>לחבילת העדכון יש מידע שלמות לא חוקי.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>לא ניתן לכתוב לתיקייה הנוכחית של Corvantis. העבר את Corvantis למיקום עם הרשאות כתיבה, הפעל אותו עם הרשאות מספיקות, או הורד והתקן את העדכון ידנית.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>לא ניתן ליצור תיקייה זמנית עבור העדכון.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>לא ניתן ליצור את חבילת העדכון בדיסק.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>מוריד עדכון...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>אין מספיק שטח פנוי בדיסק לעדכון. נדרשים כ-%1 MB פנויים.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>לא ניתן לקבוע את השטח הפנוי בדיסק עבור העדכון.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>הכתיבה של חבילת העדכון לדיסק נכשלה.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>מוריד עדכון... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>מוריד עדכון... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>הורדת העדכון נכשלה: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>מאמת את העדכון...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>לא ניתן להכין את תוכנית התקנת העדכון.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>לא ניתן להפעיל את תוכנית העדכון.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>מתקין את העדכון ומפעיל מחדש את Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>לא ניתן לאמת את חבילת העדכון שהורדה.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>חבילת העדכון שהורדה נכשלה בבדיקת השלמות.</translation>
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
        <translation>יוצא מ-%1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>לפי המארח</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>השתמש בהגדרת המארח של Duduveri בלי לעקוף אותה.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>מצב ללא פעולה</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>שלח מצב ללא פעולה ושמור על פריסת התצוגה הנוכחית.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>מצב הפעלה</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>הפעל את התצוגה שנבחרה להזרמה.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>מצב הזרמה ראשי</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>הפעל את התצוגה שנבחרה והגדר אותה כראשית.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>מצב הזרמה משני</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>שמור על התצוגה הראשית הנוכחית והשתמש בתצוגה שנבחרה כמשנית.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>מצב הזרמה בתצוגה בלעדית</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>השתמש רק בתצוגה שנבחרה והשבת את שאר התצוגות.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>נבחר</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>בחירת IP לחיבור</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>סוג: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>אזהרה: כתובת זו עדיין לא אומתה בתשאול.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;אוטומטי&quot; משתמש בבחירת הכתובת המוגדרת כברירת מחדל עם מעבר אוטומטי לחלופה. בחירת IP מסוים תקבע את החיבור לכתובת זו.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>המארח הפסיק להגיב (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>ודא שהוא פועל ומחובר לרשת, ואז התחל את ההזרמה שוב.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>חיבור איטי למחשב
הורד את קצב הסיביות</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>חיבור חלש למחשב</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>הגרסה של GeForce Experience ב-%1 אינה נתמכת בגרסה זו של Corvantis. עליך לעדכן את Corvantis כדי להזרים מ-%1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>הבחירה שלך להפעיל מצב עכבר לשולחן עבודה מרוחק עלולה לגרום לבעיות במשחקים.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>הבחירה שלך לאלץ פענוח תוכנה עלולה לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לאלץ AV1 ללא תמיכת GPU. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>תוכנת המארח או ה-GPU שלך אינם תומכים בקידוד AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לאלץ HEVC ללא תמיכת GPU. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>המחשב המארח שלך אינו תומך בקידוד HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לאלץ H.264 ללא תמיכת GPU. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>המחשב המארח והמחשב הלקוח שלך אינם תומכים באותם קודקי וידאו. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>ה-GPU של הלקוח אינו תומך בפענוח H.264. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR אינו נתמך עם הקודק H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>המחשב המארח שלך אינו תומך בהזרמת HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לאלץ HDR ללא תמיכת GPU. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>ה-GPU של מחשב זה אינו תומך בפענוח AV1 Main10 להזרמת HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>ה-GPU של מחשב זה אינו תומך בפענוח HEVC Main10 להזרמת HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>ה-GPU של מחשב זה אינו תומך בפענוח HEVC או AV1 של 10 סיביות להזרמת HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>המחשב המארח והמחשב הלקוח שלך אינם תומכים באותם קודקי וידאו ל-HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>המחשב המארח שלך אינו תומך בהזרמת YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>המחשב המארח שלך אינו תומך בהזרמת YUV 4:4:4 עבור קודק הווידאו שנבחר.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>נעשה שימוש בפענוח תוכנה עקב בחירתך לאלץ YUV 4:4:4 ללא תמיכת GPU. הדבר עלול לגרום לביצועי הזרמה ירודים.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>ה-GPU של מחשב זה אינו תומך בפענוח YUV 4:4:4 עבור קודק הווידאו שנבחר.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>להזרמת 4K נדרש GeForce Experience 3.0 ומעלה.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>הגדרת הסראונד שבחרת אינה נתמכת על ידי התקן השמע הנוכחי.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>פתיחת התקן השמע נכשלה. השמע לא יהיה זמין במהלך הפעלה זו.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>לבקר מחובר אין מיפוי והוא לא יהיה שמיש. בקר בעזרה של Corvantis כדי לפתור זאת.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>ה-GPU של המחשב המארח אינו תומך בהזרמת וידאו ברזולוציות מעל 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>רזולוציות וידאו מעל 4K אינן נתמכות בקודק H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>בחירת הקודק שלך והגדרת אילוץ פענוח החומרה אינן תואמות. ל-GPU של מחשב זה אין תמיכה בפענוח הקודק שבחרת.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>לא ניתן לכבד את בחירתך לאלץ פענוח חומרה, כי ל-GPU של מחשב זה אין תמיכה בפענוח חומרה.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>נבחר רטט DualSense פיזי, אך עדיין לא נמצאה נקודת קצה שמע פעילה בת ארבעה ערוצים של DualSense ב-USB. Corvantis ימשיך לבדוק במהלך הזרמה זו.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>בודק</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>קצב סיביות: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>המארח החזיר שגיאה: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>בודק את שיתוף הקבצים של המארח...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>שיתוף הקבצים של המארח אינו זמין.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>מכין את קבצי המארח...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>שיתוף הקבצים של המארח אינו זמין. מנסה שוב...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> מנסה שוב...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>בהכנה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>לא ניתן היה לפתוח את קבצי המארח.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתוח</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>קבצי המארח מוכנים.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>קבצי המארח מוכנים, אך התיקייה לא נפתחה. בדוק את %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>לא ניתן לאתחל את מפענח הווידאו. בדוק את הגדרות ההזרמה ונסה שוב.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>החיבור נקטע. מתחבר מחדש... (%1 ש&apos;)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>החיבור חודש</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>המחשב המארח דיווח על שגיאה חמורה בקידוד הווידאו.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>נסה לכבות את מצב HDR, לשנות את רזולוציית ההזרמה או לשנות את רזולוציית התצוגה של המחשב המארח.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>משהו השתבש במחשב המארח בעת התחלת ההזרמה.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>ודא שאין תוכן מוגן DRM פתוח במחשב המארח. ניתן גם לנסות להפעיל מחדש את המחשב המארח.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>חיבור הרשת שלך אינו מתפקד היטב. הורד את הגדרת קצב הסיביות של הווידאו או נסה חיבור מהיר יותר.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>לא התקבל וידאו מהמארח.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>בדוק את כללי חומת האש והעברת הפורטים עבור הפורט(ים): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>החיבור נותק</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>קוד שגיאה: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>סורק</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>התקן USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>אין התקנים משותפים</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 זמינים</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>התקן USB אחר כבר מועבר.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>לא ניתן להעביר התקן USB זה.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>העברת USB אינה זמינה עבור מארח זה.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>בודק תמיכה בהעברת USB במארח</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>מתחבר</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>עדכן את Duduveri כדי להשתמש בהגדרה אוטומטית של העברת USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>הפעל העברת USB בהגדרות Duduveri והפעל מחדש את המארח.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>העברת USB במארח אינה זמינה. בדוק את מנהל ההתקן ואת ההגדרות שלו.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>לא ניתן היה לבדוק את העברת ה-USB במארח. נסה שוב.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>מנהרת ה-USB מחוברת. בדוק את זמינות ההתקן במארח.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>משחרר</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 כבר לא פועל במארח.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>הפעל אותה שוב מרשימת היישומים של המארח כדי להמשיך בהזרמה.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>מרענן</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>מרענן את קבצי המארח...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>כבוי בהזרמה זו</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>המיקרופון כבוי בהזרמה זו. הפעילו את &quot;הפעלת הזרמת מיקרופון&quot; בהגדרות ואז התחילו את ההזרמה מחדש.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>לא ניתן היה להפעיל את המיקרופון.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>קובץ ההגדרות %1: %2. לא ניתן היה לשמור עותק שלו לפני שייכתב מחדש.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>קובץ ההגדרות %1: %2. עותק שלו כפי שהיה נשמר בשם %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>מכיל אישור לקוח או מפתח שלא ניתן לקרוא</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>נקטע באמצע רשימת המארחים שלו</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>לא ניתן היה לקרוא אותו במלואו</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>הכיל את המארח &quot;%1&quot; ללא uuid, כך שאי אפשר להתאים אליו אף מארח; הוא הושמט, בצע צימוד מחדש למארח הזה</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>הכיל מארח שני עם uuid %1; הוא הושמט</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>הכיל אישור של המארח &quot;%1&quot; שלא ניתן לקרוא; בצע צימוד מחדש למארח הזה</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>לא ניתן היה לפענח אותו</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>הכיל גיבוי פגום של רשימת המארחים שאיבד את האישור של המארח &quot;%1&quot;; האישור נשמר מהרשימה</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>הזרמה</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>הגדרות תצוגה</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>הגדרות שמע</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>הגדרות מארח</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>הגדרות קלט</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>הגדרות בקר משחק</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>הגדרות ציוד היקפי</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>תאימות ואבחון</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>ממשק</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>המערכת האקולוגית Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>ממשיך את %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>מפעיל את %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>הפעלת %1 נכשלה: שגיאה %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>בדוק את כללי חומת האש והעברת הפורטים עבור הפורט(ים): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>חיבור האינטרנט של מחשב זה חוסם את Corvantis. ייתכן שהזרמה דרך האינטרנט לא תעבוד כל עוד אתה מחובר לרשת זו.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>טיפ:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>לחץ על %1 כדי לנתק את ההפעלה</translation>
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
        <translation>העברת USB דורשת Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>תצורת מנהרת ה-USB אינה שלמה.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>מנהרת ה-USB כבר פועלת.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>בצע צימוד עם מארח זה לפני העברת התקני USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>אישור המארח נדחה: אישור לא צפוי</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>אישור המארח נדחה: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>המארח שלח תגובה לא חוקית של מנהרת USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>המארח לא הצליח להפעיל העברת USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>המארח לא הצליח להפעיל העברת USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>מנהרת ה-USB נסגרה לפני שהחיבור היה מוכן.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>החיבור לשירות ה-USB המקומי נכשל: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>החיבור למארח אבד: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>תם הזמן הקצוב לחיבור מנהרת ה-USB.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win אינו מותקן.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state נכשל (קוד יציאה %1). נדרש usbipd-win 2.2.0 ומעלה.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>לא ניתן לנתח את הפלט של usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>לא ניתן להפעיל את usbipd. נדרש usbipd-win 2.2.0 ומעלה.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>התבקש שיתוף. מרענן את רשימת ההתקנים…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>התבקשה הפסקת שיתוף. מרענן את רשימת ההתקנים…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>הבקשה להרשאות מוגברות בוטלה או נכשלה.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>שיתוף התקני USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>ההתקן השתנה — שחרר ושתף שוב</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>בשימוש על ידי macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>לא נתמך</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>בשימוש</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>משותף</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>לא משותף</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>במהלך הזרמה, פתח את התקני USB בשכבת-העל ובחר התקן זה כדי להפעיל את ההעברה.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>אם השיתוף מצליח, פתח את התקני USB בשכבת-העל ובחר התקן זה כדי להפעיל את ההעברה.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>התקן משותף נלקח על ידי שירות ההעברה ואינו זמין עוד במחשב זה.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>כדי לשחזר התקן במהלך הזרמה, שחרר אותו מתפריט התקני USB בשכבת-העל של ההזרמה או סיים את ההזרמה. Corvantis זוכר את השיתוף והוא אינו דורש אישור מנהל מערכת.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>הפסק את השיתוף כדי לשחזר אותו מקומית. השיתוף משתלט על ההתקן ומבקש אישור מנהל מערכת; ההרשאה נזכרת למשך כמה דקות.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>הפסק את השיתוף כדי לשחזר אותו. השיתוף דורש אישור מנהל מערכת, פעם אחת לכל התקן.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>לא נמצאו התקני USB.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>התקן USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>הפסק שיתוף</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>שתף</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>השירות usbipd אינו פועל. הפעל את השירות ונסה שוב.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>מנהל ההתקן להעברת USB אינו פועל. הפעל את VBoxUSBMon כמנהל מערכת, או הפעל מחדש את Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>לא ניתן לאמת את שירות ה-USB המקומי ומנהל ההתקן. בדוק את התקנת usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>הצטרף לקבוצת הצ&apos;אט של הקהילה</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>הוסף מחשב ידנית</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>יש עדכון זמין ל-Corvantis: גרסה %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>מכין את העדכון...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP לחיבור</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>הגדרות תצוגה</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזער</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>שחזר</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>הגדל</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>גרסה זו של Corvantis אינה מותאמת למחשב שלך. הורד את הגרסה &apos;%1&apos; של Corvantis לקבלת ביצועי ההזרמה הטובים ביותר.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis לא זיהה מפענח וידאו תקין עם האצת חומרה. ביצועי ההזרמה שלך עלולים להיפגע קשות בתצורה זו.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>לחץ על לחצן העזרה למידע נוסף על פתרון בעיה זו.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>האצת חומרה אינה פועלת ב-XWayland. המשך העבודה ב-XWayland עלול לגרום לביצועי הזרמה ירודים. נסה להפעיל עם QT_QPA_PLATFORM=wayland או לעבור ל-X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>לחץ על לחצן העזרה למידע נוסף.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis זיהה בקרים ללא מיפוי:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>לחץ על לחצן העזרה למידע על מיפוי הבקרים שלך.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>האם אתה בטוח שברצונך לצאת?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>הזן את כתובת ה-IP של המחשב המארח:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>אין לך מחשב מארח משלך?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 משכירה מארחי ענן מוכנים להזרמה.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>מידע נוסף</translation>
    </message>
</context>
</TS>
