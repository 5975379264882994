<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка за актуализации...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Не може да се провери за актуализации.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Налична актуализация: версия %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Използвате най-новата версия.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Общност с отворен код Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen обедини голяма общност от потребители и поддържа задълбочен диалог с много от тях. Водена от тази широка обратна връзка от практиката, общността изгради системно разбиране за мрежите и стрийминга и пълно, постоянно подобрявано решение за видео, аудио, докосване, контролери, мрежа и работа с няколко устройства. Екосистемата обхваща настолни компютри, преносими конзоли с Android и Windows, телевизори и приемници, проектори, VR устройства и други и се стреми към по-елегантно, безкомпромисно стрийминг изживяване за игри, медии, творчество и отдалечено сътрудничество.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Провери сега</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Уебсайт</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Видео канал</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Чат група</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Подаване на проблем</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Правна информация</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Лицензионно споразумение</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Компоненти на трети страни</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Този продукт използва usbipkit (%1) под лиценз LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сървър</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri е основният стрийминг сървър на екосистемата Harrowfen и се инсталира на управляваното устройство. Той свързва клиентите на Harrowfen с широк набор от устройства и дава по-големи възможности за стрийминг за игри, творчество, медии, отдалечено управление и други.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Посетете</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Изтегляне</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Картина и стрийминг</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Собствена технология за заснемане</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Подобрен WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Подобрено кодиране AMD</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Кодиране на срезове</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Режим с ниско забавяне</translation>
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
        <translation>Въвеждане и взаимодействие</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Нативно докосване</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Нативна писалка</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Прецизен тъчпад</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Виртуална мишка</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Контролер DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD вибрации</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Супер меню</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Аудио и сътрудничество</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Обемен звук</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Вибрации от звука</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Отдалечен микрофон</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Синхронизиране на клипборда</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Споделяне на папки</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Клиентските приложения служат за дистанционно управление на стрийминг сървъра.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Полезни връзки</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Подобрен от общността клиент за Android с различен подход към мобилното въвеждане, поддръжката на контролери и функциите на интерфейса.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Първият клиент на Corvantis, създаден за HarmonyOS NEXT, пионер на Corvantis в HarmonyOS и съвместим с екосистемата Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Инструмент за виртуална мрежа, който свързва клиентите на Corvantis със сървърите Duduveri през интернет, когато не са в една и съща локална мрежа.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Няма наличен външен браузър.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Локална мрежа</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Отдалечена мрежа</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ръчно</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 мрежа</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Друга мрежа</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Авто (по подразбиране)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Автоматичен избор с резервно превключване</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Директно стартиране</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Работи</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрито</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Продължи играта</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Стартирай играта</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Затвори играта</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Директно стартиране</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Стартиране на това приложение веднага след избор на хоста, без мрежата с приложения.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Скрий играта</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Скриване на играта от мрежата с приложения. За достъп до скритите игри щракнете с десния бутон върху хоста и изберете „%1“.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Продължи играта</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Затвори играта</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Няма приложения</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Изглежда, че този компютър няма приложения или някои приложения са скрити</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Изберете IP адрес за връзка с този компютър:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Наистина ли искате да затворите %1? Незапазеният напредък ще бъде загубен.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки на дисплея</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Изберете дисплей:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD дисплей</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Режим на комбиниране на екрани:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Фотография</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Без фон</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Изберете стил на фона</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Изберете стила на случайните фонове в списъка с компютри. Можете да го промените по всяко време в настройките на програмата.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Ще реша по-късно</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Твърде високи стойности за вашия компютър или мрежова връзка могат да причинят забавяне, накъсване или грешки.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Резолюция и FPS</translation>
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
        <translation>Собствена</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Собствена (без изрязването)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Персонализирана</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience официално не поддържа персонализирани резолюции, затова няма да зададе резолюцията на дисплея на хоста. Ще трябва да я зададете ръчно в играта.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Резолюции, които не се поддържат от клиента или хост компютъра, могат да причинят грешки при стрийминга.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Въведете персонализирана резолюция:</translation>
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
        <translation>Персонализирана (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Въведете персонализирана кадрова честота:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Мрежа и стабилност</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Тези настройки се прилагат при следващия стрийм. Регулирането на битрейта и защитата от загуба на пакети могат да се използват независимо.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Автоматично регулиране на битрейта (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Позволява на съвместим хост Duduveri да намалява битрейта на видеото при претоварена мрежа, в рамките на лимита по-долу.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Лимит на битрейта на видеото</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Битрейт на видеото</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Най-високият битрейт на видеото, който ABR може да избере. FEC добавя допълнителна честотна лента.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Намалете битрейта при по-бавни връзки. Увеличете го, за да подобрите качеството на картината.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Препоръчителният битрейт следва резолюцията и кадровата честота. Въведена стойност остава фиксирана.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Избраната стойност се запазва при промяна на резолюцията или кадровата честота.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Препоръчителен битрейт (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Защита от загуба на пакети (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Използване на FEC настройките на хоста. Изисква съвместим хост; иначе се прилага поведението му по подразбиране.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Съвместимият хост избира излишъка според обратната връзка от мрежата. Иначе се прилага поведението му по подразбиране.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Фиксираният процент има предимство пред FEC настройките на хоста. 0% изключва FEC; по-високите стойности добавят повече честотна лента спрямо видео данните. Изисква съвместим хост.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>По подразбиране на хоста</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксиран</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Фиксиран процент FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Подобрения</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>AI подобрение на видеото (не се поддържа от GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>AI подобрение на видеото (експериментално)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>AI подобрение на видеото</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Подобрява качеството на видеото чрез AI възможностите на GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Тази функция ефективно увеличава мащаба, намалява артефактите от компресията и подобрява яснотата на стриймваното съдържание.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Забележка:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Ако е налично, уверете се, че в настройките на драйвера на GPU са включени подходящите опции (напр. RTX Video enhancement).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR рендирането има различни проблеми в зависимост от GPU; работим по въпроса, но засега препоръчваме режим без HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Имайте предвид, че използването на тази функция на лаптоп, работещ на батерия, може значително да ускори разреждането ѝ.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Мащаб на резолюцията на стрийма</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Рендира стрийма под избраната резолюция и го увеличава на клиента.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>За отдалечен достъп</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Използват се вместо стойностите по-горе при стрийминг през интернет.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Отдалечена резолюция</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Отдалечена кадрова честота</translation>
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
        <translation>Самоличността на %1 се е променила след сдвояването: системата е преинсталирана или на адреса му отговаря друг компютър. Повторното сдвояване ще направи новата самоличност доверена.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Компютърът %1 не е сдвоен. Отворете Corvantis и го сдвоете, преди да извличате списъка с игри.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Установяване на връзка с компютъра...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Сдвояване... Въведете „%1“ на %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Сдвояването завърши успешно</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 вече е сдвоен</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Неуспешно свързване с %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Компютърът %1 не е сдвоен. Отворете Corvantis и го сдвоете, преди да стриймвате.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Неуспешно свързване с %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Неуспешно затваряне на приложението, причина: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Установяване на връзка с компютъра...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Затваряне на приложението...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Компютърът %1 не е сдвоен. Отворете Corvantis и го сдвоете, преди да стриймвате.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Неуспешно свързване с %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Неуспешно затваряне на приложението, причина: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Приложението %1 не е намерено</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Установяване на връзка с компютъра...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Зареждане на списъка с приложения...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Наистина ли искате да затворите %1? Незапазеният напредък ще бъде загубен.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Бележка за отворения код и съвместимостта</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Знаем, че отвореният код не е лесен. Всяка функция, всеки тест, всеки отговор и всяка поддръжка струват на реални хора време и усилия. Harrowfen следва GPLv3, за да може всеки потребител да получи изходния код, да разбере софтуера, свободно да го променя и да предава тези свободи нататък.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Свобода и отговорност</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Запазвайте оригиналните бележки за авторски права и лиценз.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Ясно посочвайте какво сте променили.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>При разпространение на променени или двоични версии предоставяйте съответния изходен код, както изисква GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Не налагайте допълнителни условия, които ограничават последващото използване, изучаване, промяна или разпространение.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Няма да подкрепяме нарушения</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>За софтуер с потвърдено нарушение на GPL, чиито разпространители отказват да го отстранят, Harrowfen няма да осигурява специална работа по съвместимостта, препоръки, популяризиране или включване в пакети.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Не става дума за създаване на конфликт. Това защитава труда на сътрудниците и правото на всеки потребител да получи, разгледа и промени изходния код.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Ако разрешенията на даден проект, наличността на изходния код или статусът на лиценза все още не могат да бъдат проверени, общността ще остане предпазлива и приветства разяснения от разработчиците му. Няма да обявим проект за нарушител без доказателства.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Споразумение на общността</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>В пространствата на общността Harrowfen е забранено използването на този софтуер за незаконни дейности, измами в игри, разработване или разпространение на чийтове или действия, нарушаващи правата на други; такива случаи няма да получат подкрепа от общността.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Уважавайте лицензите с отворен код и авторските права на първоначалните автори.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Не популяризирайте в общността софтуер с потвърдени неотстранени нарушения на лиценза.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Когато споделяте софтуер, по възможност посочвайте източника на проекта и информация за лиценза.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Използвайте, подобрявайте и допринасяйте за наистина свободни алтернативи с отворен код.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Ако лицензът на дадена програма не е ясен, попитайте общността, преди да я популяризирате.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>И накрая</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Свободата на софтуера не се поддържа сама. Тя живее чрез упоритостта на всеки разработчик и избора на всеки потребител да я уважава и защитава. Благодарим ви, че помагате общността с отворен код да остане свободна, прозрачна и гостоприемна, и че уважавате хората, които я градят.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Поддръжниците на общността с отворен код Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>„%1“ не е адрес на хост.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Сдвояването не бе успешно. Опитайте отново.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Хостът вече не е известен.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Сдвоен</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Несдвоен</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Не е съобщено</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Име: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Състояние: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Активен адрес: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Име при сдвояване: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Локален адрес: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Отдалечен адрес: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 адрес: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Ръчен адрес: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC адрес: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Състояние на сдвояване: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID на стартираната игра: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS порт: %1</translation>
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
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим на показване</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Цял екран обикновено дава най-добра производителност, но прозорец без рамка може да работи по-добре с функции като Spaces в macOS, Alt+Tab, инструменти за екранни снимки, екранни наслагвания и др.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Прозорец без рамка</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В прозорец</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Препоръчително)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Разтягане на картината</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Пренебрегва съотношението на страните на клиента и хост компютъра, което е нужно за показване на 3D сигнали Half-SBS (Side-By-Side) на AR/XR устройства, поддържащи само Full-SBS (обикновено 1920x1080 на око, т.е. обща резолюция 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Изключването на V-Sync позволява забавяне на рендирането под един кадър, но може да предизвика видимо разкъсване на картината</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Равномерни кадри</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Равномерните кадри намаляват микронакъсването, като задържат кадрите, които пристигат твърде рано</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Включете V-Sync, за да използвате равномерни кадри.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Включване на HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Стриймът ще поддържа HDR, но някои игри може да изискват HDR монитор на хост компютъра, за да включат HDR режим.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR стрийминг не се поддържа на този компютър.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR формат</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) е стандартният HDR формат. HLG предлага по-добра съвместимост с SDR дисплеи, когато HDR не е активен на хоста.</translation>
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
        <translation>Corvantis Rq за HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Многоплатформеният настолен клиент на Harrowfen за Windows, Linux, macOS и Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Клиентът на Harrowfen за Android за телефони, таблети, телевизори, мултимедийни системи за кола и устройства Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Собственият клиент на Harrowfen за HarmonyOS NEXT за телефони, таблети и устройства 2 в 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Клиентът Quillmere за iPhone и iPad, ориентиран към докосване и удобен за контролери</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Собственият клиент на Harrowfen за macOS с подобрена обработка на HDR, аудио, клипборд и въвеждане</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android телефон</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android таблет</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV бокс</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android система за кола</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS телефон</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS таблет</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 в 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Разширен HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Интелигентен битрейт</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Сътрудничество на работния плот</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Вибрации DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Прецизна синхронизация на кадрите</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Вибрации от звука</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Супер меню</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Нативно докосване</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Нативна писалка</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Отдалечен микрофон</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Прицелване с жироскоп</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Интерфейс за докосване</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Удобен за контролери</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Уиджети по време на стрийм</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Подобряване на картината</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Обемен звук</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Синхронизиране на клипборда</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Въвеждане с ниско забавяне</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Посетете</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Изтегляне</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Поддържани платформи</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Основни възможности</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Официални връзки</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Относно общността с отворен код Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Изграден около</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>за да съчетае стрийминг с ниско забавяне, прецизна синхронизация и пълноценно HDR изображение.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Свързва</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>в един път за въвеждане за игри, творчество и отдалечено управление.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Обединява</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>за да разшири стрийминга от забавлението до творчеството и сътрудничеството.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Файловете на хоста са готови във Файловия мениджър.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Файловете на хоста не са монтирани за тази сесия.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Файловете на хоста не могат да се отворят във Файловия мениджър.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Функцията за съпоставяне на файлове не е налична</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Невалиден идентификатор на VFS елемент за съпоставяне на файлове: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файловете на хоста са готови.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Файловете на хоста са готови. Някои големи или дълбоко вложени елементи са пропуснати.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Файловете на хоста са готови във Файловия мениджър. Някои големи или дълбоко вложени елементи са пропуснати.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Файловете на хоста не са налични.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Локалното копие на файловете на хоста не може да се обнови.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Локалното копие на файловете на хоста не може да се създаде.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Файловете на хоста не могат да се копират.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Не може да се запише локален файл: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Вграденият браузър за файлове на хоста в Corvantis все още не е наличен.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Файловете на хоста не могат да се монтират без активна сесия с хоста.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Файловете на хоста не могат да се монтират, защото дървото с отдалечени файлове не е налично.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Няма наличен доставчик за монтиране на файловете на хоста.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Клиентът на протокола за съпоставяне на файлове не е наличен</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Споделената папка не е намерена</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Отдалеченият елемент не е намерен</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Папка не може да се отвори за четене</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Манипулаторът за четене не е отворен</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Папка не може да се чете</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Папката с файловете на хоста не можа да се отвори.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Отговорът за възможностите не е валиден JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Липсва адрес на хоста, HTTPS порт, сертификат или UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Времето за извличане на възможностите за съпоставяне на файлове изтече</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Отговорът за възможностите за съпоставяне на файлове е твърде голям</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Сертификатът на хоста за съпоставяне на файлове не съвпада</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Пренасочвания на заявката за възможности за съпоставяне на файлове не са разрешени</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Заявката за възможности е неуспешна с HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Преминаването към WebSocket за съпоставяне на файлове е отхвърлено: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Заглавката accept на WebSocket за съпоставяне на файлове е невалидна</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Отговорът за преминаване към WebSocket за съпоставяне на файлове е твърде голям</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Времето за изчакване на преминаване към WebSocket за съпоставяне на файлове изтече</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Функцията за съпоставяне на файлове не е налична: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>URL адресът на сесията за съпоставяне на файлове е невалиден</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Времето за отваряне на TLS връзка за съпоставяне на файлове изтече</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Неуспешно изпращане на заявка за преминаване към WebSocket за съпоставяне на файлове</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>WebSocket сесията за съпоставяне на файлове не е свързана</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Неуспешно изпращане на WebSocket съобщение за съпоставяне на файлове</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Вече се изпълнява RPC за съпоставяне на файлове</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID на RPC отговора за съпоставяне на файлове не съвпада със заявката</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Неочакван RPC отговор за съпоставяне на файлове: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC за съпоставяне на файлове върна грешка</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Неподдържани флагове на WebSocket рамка</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>От хоста е получена маскирана WebSocket рамка</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Неочакван WebSocket код на операция %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Невалидна дължина на WebSocket рамка</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket рамката е твърде голяма</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Невалидна управляваща WebSocket рамка</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Хостът затвори WebSocket връзката</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket съобщението е твърде голямо</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Неочаквана текстова WebSocket рамка</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Неочаквана WebSocket рамка за продължение</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket текстът не е валиден UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Времето за изчакване на WebSocket рамка изтече</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Неуспешно изпращане на WebSocket pong</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket отговорът не е валиден JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Неочакван отговор от проверката на съпоставянето на файлове: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Няма споделени папки на хоста. На хост компютъра щракнете с десния бутон върху папка и я споделете с Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Споделянето на файлове на хоста е включено, но все още не е готово.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Споделянето на файлове на хоста изчаква токен за сесията. Опитайте отново след малко.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Не е споделено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Споделянето на файлове на хоста не може да се провери: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Стартиране</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Нов опит</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Файловете на хоста са готови. В тази сесия споделените папки са само за четене.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Файловете на хоста не могат да се отворят.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Не може да се осъществи връзка с файловете на хоста: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Съдържанието на основната папка с файлове на хоста не може да се покаже: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Файловете на хоста не могат да се подготвят.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файловете на хоста са готови.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недостъпно</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Този хост не предлага споделяне на файлове.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Екранна клавиатура</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Интервал</translation>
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
        <translation>HDR профил на яркостта</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Управлява метаданните на дисплея, използвани от виртуалния дисплей на Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR е активен</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Включете HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Настройки по подразбиране на хоста</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Автоматично откриване на дисплея на клиента</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Ръчно задаване на яркостта</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Не се изпращат стойности на яркостта. Tolvane Duduveri ще използва зададените си настройки по подразбиране.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR дисплеят се открива при стартиране на стрийма. Автоматичното откриване в момента е налично в Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Използвайте калибрирани стойности, когато откриването на дисплея не е налично или съобщава неточни метаданни.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Пикова яркост</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>нита</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Минимална яркост</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Яркост на цял кадър</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR диапазон на яркостта</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Перцептивна PQ скала · плъзнете маркерите, за да настроите. Позициите показват нивата на HDR сигнала, а не действителната яркост на екрана.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR бяло</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ лимит</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Цял кадър</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Въведете стойностите в този ред: минимална ≤ цял кадър ≤ пикова яркост.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR не се поддържа</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Всички приложения</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Състояние на компютъра: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Избор на IP за връзка</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Събуди компютъра</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Тествай мрежата</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Преименувай компютъра</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Изтрий компютъра</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Само локални файлове с изображения могат да се използват за фон</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Избраният файл с изображение не е наличен</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Неподдържан формат на изображението</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Избраното изображение не може да се декодира</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Невалиден URL адрес на фоновото изображение</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Фоновото изображение е по-голямо от 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Сървърът за фонове върна празен отговор</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Фоновото изображение не може да се зареди. Опитайте с друго изображение.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Фоновото изображение не може да се декодира</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Фоновото изображение вече не е налично. Обновете го и опитайте отново.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Папката за експортиране на фона не може да се създаде</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Файлът не може да се запише</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматично (препоръчително)</translation>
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
        <translation>Видео кодек</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки на звука</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Аудио конфигурация</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Обемен звук 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Обемен звук 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Обемен звук 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Заглушаване на високоговорителите на хост компютъра по време на стрийминг</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Трябва да рестартирате текущата игра, за да влезе настройката в сила</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Заглушаване на звука на стрийма, когато Corvantis не е активният прозорец</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Заглушава звука на Corvantis, когато излезете от стрийма с Alt+Tab или щракнете върху друг прозорец.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Включване на стрийминг на микрофона (тест)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Режим на комбиниране на екрани</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Управление на дисплея Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Настройки на хоста</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Оптимизиране на настройките на играта за стрийминг</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Затваряне на приложението на хост компютъра след края на стрийма</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Това ще затвори стриймваното приложение или игра, когато прекратите стрийма. Ще загубите незапазения напредък!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Изберете фоново изображение</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Файлове с изображения (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Настройки на програмата</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Режим на прозореца</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Изберете как да се отваря Corvantis при стартиране.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В прозорец</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Максимизиран</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Запомняне на позицията и размера на прозореца</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Възстановяване на предишната позиция и размер на прозореца при следващото стартиране на Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоново изображение</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Изберете фона в списъка с компютри и общите страници на приложението.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Източник на фона</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Изберете фотография, аниме, персонализиран API, локално изображение или без фон.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Фотография (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Аниме (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Персонализиран API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Локално изображение</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Без фон</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Непрозрачност на затъмняването на фона</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Настройте непрозрачността на тъмния слой върху фоновите изображения. 0% оставя изображението ясно; 100% го затъмнява напълно.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API за фонови изображения</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Въведете API за изображения или директен URL адрес на изображение. Празно поле възстановява Фотография.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Локално фоново изображение</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Изберете изображение JPG, PNG, WebP или BMP. Можете също да плъзнете едно изображение върху списъка с компютри, за да замените фона.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Избор на изображение</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Възстановяване на фона по подразбиране</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Изчистване на персонализирания API и локалното изображение и връщане към Фотография.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Известия и интеграции</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Предупреждения за качеството на връзката</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Предупреждения за конфигурацията</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Интеграция с Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Показва в статуса ви в Discord името на стриймваната игра.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Дисплеят да не заспива по време на стрийминг</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Не позволява стартиране на скрийнсейвъра или заспиване на дисплея по време на стрийминг.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Автоматична проверка за актуализации</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Проверка за нови версии на Corvantis при стартиране на приложението.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мишка</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Оптимизиране на мишката за отдалечен работен плот вместо за игри</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Позволява плавно управление на мишката без прихващане на курсора на клиента. Идеално за отдалечен работен плот, но няма да работи в повечето игри.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Можете да превключвате това по време на стрийминг с Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ЗАБЕЛЕЖКА: Поради грешка в GeForce Experience тази опция може да не работи правилно, ако хост компютърът има няколко монитора.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Показване на локалния курсор</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Прави курсора на мишката на клиента видим в стрийма.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Можете да превключвате това по време на стрийминг с Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Размяна на левия и десния бутон на мишката</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Размяна на клавишите Alt и Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Обратна посока на превъртане</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Прихващане на системните клавишни комбинации</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Прихваща по време на стрийминг системни клавишни комбинации като Alt+Tab, които обикновено се обработват от ОС на клиента.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>ЗАБЕЛЕЖКА: Някои клавишни комбинации, като Ctrl+Alt+Del в Windows, не могат да бъдат прихванати от никое приложение, включително Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Режим на прихващане</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Изберете кога да се прихващат системните клавишни комбинации.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>на цял екран</translation>
    </message>
    <message>
        <source>always</source>
        <translation>винаги</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Сензорно въвеждане</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Използване на сензорния екран като виртуален тракпад</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Когато е отметнато, сензорният екран работи като тракпад. Когато не е, сензорният екран директно управлява показалеца на мишката.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Използване на прецизен тъчпад, когато е наличен</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Изпраща собствени мултитъч контакти от тракпада към съвместими хостове Duduveri. Неподдържаните устройства и хостове преминават към въвеждане с показалец. Промените важат от следващия стрийм.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Вибрации DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Изпраща оригиналния PCM към канали 3 и 4 на DualSense, свързан чрез USB. Крайната точка се проверява преди свързване. Промените важат от следващия стрийм.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Получава компактен анализиран сигнал за вибрации и го възпроизвежда чрез вибромоторите на свързания контролер. Промените важат от следващия стрийм.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Физически DualSense (собствени HD вибрации)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Симулиран DualSense (анализирани вибрации)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Настройки на геймпада</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Размяна на бутоните A/B и X/Y на геймпада</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Превключва геймпадовете към подредба на бутоните в стил Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Мъртва зона на джойстика</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Пренебрегва отклоненията на джойстика под този процент, напр. за компенсиране на дрейф. 0% изпраща движението на джойстика без промяна.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Геймпад №1 винаги свързан</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Принуждава един геймпад винаги да остава свързан към хоста, дори ако към този компютър всъщност няма свързани геймпадове.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Включвайте тази опция само при стрийминг на игра, която не поддържа свързване на геймпадове след стартиране.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Управление на мишката с геймпад чрез задържане на бутона „%1“</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Докато това е изключено, задържането на %1 отваря наслагващото меню.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Обработка на въвеждането от геймпад, когато Corvantis е във фонов режим</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Позволява на Corvantis да приема въвеждане от геймпад, дори когато прозорецът му не е на фокус</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Комбинация за изход с геймпада</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(По подразбиране)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Изберете коя комбинация от бутони прекратява стрийминга. Използвайте алтернатива, ако тази по подразбиране не работи на устройството ви.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Видео обработка</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Видео декодер</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Принудително софтуерно декодиране</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Принудително хардуерно декодиране</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Рендерер</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Включване на YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Подходящо за стрийминг на работния плот и игри с много текст, но не се препоръчва за динамични игри.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мрежа</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Автоматично търсене на компютри в локалната мрежа (препоръчително)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Автоматично откриване на блокирани връзки (препоръчително)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Показване на статистика за производителността по време на стрийминг</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Показва информация за производителността на стрийма в реално време.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Можете да я превключите по всяко време по време на стрийминг с %1 или %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Наслагването за производителност не се поддържа на Steam Link или Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Позиция на наслагващото меню</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>При свързан геймпад задържането на %1 също отваря менюто, ако тук не е избрано „Изключено“ (мишката от геймпад трябва да е изключена).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Горен ръб</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Десен ръб</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Ляв ръб</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Плаващ бутон (по подразбиране)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Липсва устройство за запис на звук. Преинсталирането на GeForce Experience би трябвало да отстрани тази грешка.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Нямате клавиатура? Натиснете %1, за да отворите екранната клавиатура.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Наслагващо меню</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Бързи действия</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Позиция на менюто</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Файлове на хоста</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB устройства</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Активиране на устройство</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Мишка от геймпад</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсни връзката</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Изход от Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Режим на мишката</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Покажи/скрий курсора</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизирай</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Освободи мишката</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Постави от клипборда</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Заключване на показалеца в областта</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Горен ръб</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Десен ръб</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Ляв ръб</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Плаващ бутон</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Не са намерени устройства</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Свързване — изберете за отказ</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Свързано — изберете за освобождаване</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Освобождаване</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Изберете за активиране</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недостъпно</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Преместване</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Избор</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Самоличността на клиента не може да се запише в %1; сдвояването не се извършва</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Списъкът с хостове не може да се запише в %1: във файла не може да се пише; сдвояването не се извършва</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Сдвоен с %1, но списъкът с хостове не може да се запише в %2; клиентът няма да знае за сдвояването</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Компютри</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Не може да се установи връзка с посочения компютър.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет връзката на този компютър блокира Corvantis. Стриймингът през интернет може да не работи, докато сте свързани към тази мрежа.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Щракнете върху бутона Помощ за възможни решения.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Списъкът с приложения на %1 не може да се отвори.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Няма налични IP адреси за връзка с %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Изберете IP адрес за връзка с %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Версията на GeForce Experience на %1 не се поддържа от тази компилация на Corvantis. Трябва да актуализирате Corvantis, за да стриймвате от %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Няма компютри</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Автоматичното откриване на компютри е изключено. Добавете компютъра си ръчно.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Търсене на съвместими хостове в локалната мрежа...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Автоматичното откриване на компютри не е налично тук. Добавете компютъра си по адрес с бутона Добавяне на компютър (+) горе вдясно.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Въведете %1 на хост компютъра. Този прозорец ще се затвори, когато сдвояването завърши.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Ако хост компютърът работи с Duduveri, отворете уеб интерфейса на Duduveri, за да въведете ПИН кода.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Наистина ли искате да премахнете „%1“?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Тестът на мрежата не можа да се извърши, защото нито един от сървърите за тестване на връзката на Corvantis не беше достъпен от този компютър. Проверете интернет връзката си или опитайте по-късно.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Изглежда, че тази мрежа не блокира Corvantis. Ако все още имате проблеми с връзката, проверете настройките на защитната стена на компютъра.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Ако се опитвате да стриймвате през интернет, инсталирайте Corvantis Internet Hosting Tool на игралния си компютър и стартирайте включения Internet Streaming Tester, за да проверите интернет връзката на игралния компютър.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Изглежда, че текущата мрежова връзка на компютъра ви блокира Corvantis. Стриймингът през интернет може да не работи, докато сте свързани към тази мрежа.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Следните мрежови портове бяха блокирани:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis тества мрежовата ви връзка, за да установи дали необходимите портове са блокирани.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Това може да отнеме няколко секунди…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Въведете новото име на този компютър:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>IP адресът за връзка с %1 не може да се смени.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Фотография е възстановена.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Локалният фон не може да се зареди. Фотография е възстановена.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Пускайте по едно локално изображение.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Пуснете, за да зададете тапет</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Запазване на тапета</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Обновяване на тапета</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Изчакайте поне 10 секунди между обновяванията.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Изберете къде да запазите</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Файлове с изображения (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Изображения от Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Изображението е запазено в: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Неуспешно запазване: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Резултат от запазването</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 не може да се добави: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>отговорът му не може да се приеме за хост</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>не изпрати уникален идентификатор, затова не може да бъде разграничен от другите хостове</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>ПИН кодът от компютъра не съвпада. Опитайте отново.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Не можете да сдвоявате, докато на хост компютъра все още работи предишна сесия. Затворете стартираните игри или рестартирайте хост компютъра и опитайте сдвояването отново.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Сдвояването не бе успешно. Опитайте отново.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Вече тече друг опит за сдвояване.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience върна грешка: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Текущата игра не е стартирана от този компютър. Трябва да затворите играта ръчно на хост компютъра или да използвате устройството, от което е стартирана.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Няма наличен външен браузър.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Проверка на средата…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Модулът на ядрото USB/IP не е зареден. Corvantis ще го зареди автоматично, когато споделите устройство.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB драйверът не работи. Стартирайте VBoxUSBMon като администратор или рестартирайте Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Вградената услуга за споделяне на USB не може да се провери. Преинсталирайте Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Средата за споделяне на USB не може да се провери. Проверете инсталацията на usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB услугата и драйверът не могат да се проверят. Проверете инсталацията на usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Готово</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Услугата работи</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Инсталирано (v%1). Демонът usbipd не работи; Corvantis ще го стартира, когато споделите устройство.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Инсталирано (v%1). Услугата usbipd не работи.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Вградената услуга за споделяне на USB липсва. Преинсталирайте Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Не е инсталирано. За споделяне на USB устройства е нужен инструментът usbip. Инсталирайте пакета USB/IP на дистрибуцията си (usbip-utils или linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Не е инсталирано. За споделяне на USB устройства е нужен usbipd-win.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Пренасочване на USB устройства</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Споделяйте локални геймпадове и други периферни устройства със стрийминг хоста. Пренасочването се потвърждава за всяко устройство по време на стрийм и може да бъде спряно по всяко време.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Включване на пренасочването на USB устройства</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Когато е изключено, стриймингът няма да открива и стартира услуга за пренасочване на USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Услуга за споделяне на USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обнови</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Инсталиране / поправка</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Споделени устройства</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Изберете кои устройства могат да се пренасочват към стрийминг хоста. Споделянето поема устройството на този компютър.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Управление на устройствата…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Наличност на устройствата</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Устройствата, управлявани от самата macOS — клавиатури, мишки, хранилища и камери — се показват като „Използва се от macOS“ и не могат да се споделят без администраторски достъп.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Докато е споделено, устройството се поема от драйвера USB/IP и спира да работи на този компютър, докато не го освободите. Първото споделяне изисква потвърждение от администратор; разрешението се запомня за няколко минути.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Гласово въвеждане</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Звукът от микрофона не минава през пренасочването на USB. За глас използвайте функцията за микрофон по време на стрийм.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Пренасочването на USB изисква Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Не може да се получи фоново изображение. Опитайте по-късно.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Времето за изтегляне на фона изтече</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Невалидна верига от пренасочвания на Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Невалидно или твърде голямо изображение от Pipw</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Изображението от Pipw надвишава лимита от 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Невалидно пренасочване на Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API на Pipw не върна пренасочване към изображение</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Изображението от Pipw не е налично</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Това фоново изображение не е налично. Опитайте с друго изображение.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Актуализиране от приложението не се поддържа за тази инсталация.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Вече тече актуализация.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>URL адресът за актуализация е невалиден.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Пакетът за актуализация не е намерен за тази версия.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Пакетът за актуализация съдържа невалидна информация за целостта.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>В текущата папка на Corvantis не може да се пише. Преместете Corvantis на място с права за запис, стартирайте го с достатъчни права или изтеглете и инсталирайте актуализацията ръчно.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Не може да се създаде временна папка за актуализацията.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Пакетът за актуализация не може да се създаде на диска.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Изтегляне на актуализацията...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Няма достатъчно свободно място на диска за актуализацията. Нужни са около %1 MB.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Свободното място на диска за актуализацията не може да се определи.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Грешка при записа на пакета за актуализация на диска.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Изтегляне на актуализацията... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Изтегляне на актуализацията... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Неуспешно изтегляне на актуализацията: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Проверка на актуализацията...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Инсталаторът на актуализацията не може да се подготви.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Програмата за актуализиране не може да се стартира.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Инсталиране на актуализацията и рестартиране на Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Изтегленият пакет за актуализация не може да се провери.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Изтегленият пакет за актуализация не премина проверката за целост.</translation>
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
        <translation>Затваряне на %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Според хоста</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Използване на настройката на хоста Duduveri без промяна.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Режим без операция</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Изпращане на режим без операция и запазване на текущото разположение на дисплеите.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Режим на активиране</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Активиране на избрания дисплей за стрийминг.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Основен режим на стрийминг</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Активиране на избрания дисплей и задаването му като основен.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Вторичен режим на стрийминг</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Запазване на текущия основен дисплей и използване на избрания като вторичен.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Режим с ексклузивен дисплей</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Използване само на избрания дисплей и изключване на останалите.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Избрано</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Избор на IP за връзка</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Тип: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Внимание: Този адрес все още не е проверен чрез запитване.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>„Авто“ използва избора на адрес по подразбиране с автоматично резервно превключване. Изборът на конкретен IP адрес закрепва връзката към него.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Хостът спря да отговаря (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Проверете дали е включен и свързан към мрежата, след което стартирайте стрийма отново.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Бавна връзка с компютъра
Намалете битрейта</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Лоша връзка с компютъра</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Версията на GeForce Experience на %1 не се поддържа от тази компилация на Corvantis. Трябва да актуализирате Corvantis, за да стриймвате от %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Избраният режим на мишката за отдалечен работен плот може да създава проблеми в игрите.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Принудителното софтуерно декодиране може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото сте избрали принудително AV1 без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Софтуерът или GPU на хоста не поддържа кодиране AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото сте избрали принудително HEVC без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Хост компютърът не поддържа кодиране HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото сте избрали принудително H.264 без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Хост компютърът и клиентският компютър не поддържат едни и същи видео кодеци. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU на клиента не поддържа декодиране H.264. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR не се поддържа с кодека H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Хост компютърът не поддържа HDR стрийминг.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото сте избрали принудително HDR без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU на този компютър не поддържа декодиране AV1 Main10 за HDR стрийминг.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU на този компютър не поддържа декодиране HEVC Main10 за HDR стрийминг.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU на този компютър не поддържа 10-битово декодиране HEVC или AV1 за HDR стрийминг.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Хост компютърът и клиентският компютър не поддържат едни и същи HDR видео кодеци.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Хост компютърът не поддържа стрийминг с YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Хост компютърът не поддържа стрийминг с YUV 4:4:4 за избрания видео кодек.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Използва се софтуерно декодиране, защото сте избрали принудително YUV 4:4:4 без поддръжка от GPU. Това може да влоши производителността на стрийминга.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU на този компютър не поддържа декодиране YUV 4:4:4 за избрания видео кодек.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>За стрийминг в 4K е нужен GeForce Experience 3.0 или по-нов.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Избраната настройка за обемен звук не се поддържа от текущото аудио устройство.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Аудио устройството не може да се отвори. Звукът няма да е наличен по време на тази сесия.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Свързан геймпад няма съпоставяне и няма да може да се използва. Вижте помощта на Corvantis, за да решите проблема.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU на хост компютъра не поддържа стрийминг на видео с резолюция над 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Видео резолюции над 4K не се поддържат от кодека H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Избраният кодек и принудителното хардуерно декодиране не са съвместими. GPU на този компютър не поддържа декодиране на избрания кодек.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Принудителното хардуерно декодиране не може да се изпълни, защото GPU на този компютър не поддържа хардуерно декодиране.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Избрани са вибрации на физически DualSense, но все още не е намерена активна четириканална аудио крайна точка на DualSense през USB. Corvantis ще продължи да проверява по време на този стрийм.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Битрейт: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Хостът върна грешка: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Проверка на споделянето на файлове на хоста...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недостъпно</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Споделянето на файлове на хоста не е налично.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Подготовка на файловете на хоста...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Споделянето на файлове на хоста не е налично. Нов опит...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Нов опит...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Файловете на хоста не могат да се отворят.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файловете на хоста са готови.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Файловете на хоста са готови, но папката не се отвори. Проверете %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Видео декодерът не може да се инициализира. Проверете настройките за стрийминг и опитайте отново.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Връзката е прекъсната. Повторно свързване... (%1 с)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Свързано отново</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Хост компютърът съобщи за фатална грешка при кодирането на видеото.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Опитайте да изключите HDR режима, да промените резолюцията на стрийма или резолюцията на дисплея на хост компютъра.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>При стартирането на стрийма на хост компютъра възникна грешка.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Уверете се, че на хост компютъра няма отворено съдържание, защитено с DRM. Можете също да опитате да рестартирате хост компютъра.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Мрежовата ви връзка не работи добре. Намалете битрейта на видеото в настройките или използвайте по-бърза връзка.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Не е получено видео от хоста.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверете защитната стена и правилата за пренасочване на портове за порт(ове): %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Връзката е прекратена</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Код на грешка: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB устройство</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Няма споделени устройства</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Налични: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Друго USB устройство вече се пренасочва.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Това USB устройство не може да се пренасочи.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Пренасочването на USB не е налично за този хост.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Проверка за поддръжка на пренасочване на USB на хоста</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Свързване</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Актуализирайте Duduveri, за да използвате автоматичната настройка на пренасочването на USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Включете пренасочването на USB в настройките на Duduveri и рестартирайте хоста.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Пренасочването на USB на хоста не е налично. Проверете драйвера и настройките му.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Пренасочването на USB на хоста не може да се провери. Опитайте отново.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Свързано</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB тунелът е свързан. Проверете наличността на устройството на хоста.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Освобождаване</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 вече не работи на хоста.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Стартирайте го отново от списъка с приложения на хоста, за да продължите стрийминга.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Опресняване на файловете на хоста...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Изключен за този стрийм</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Микрофонът е изключен за този стрийм. Включете „Включване на стрийминг на микрофона“ в настройките, след което стартирайте стрийма отново.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Микрофонът не можа да се стартира.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Файлът с настройки %1: %2. Преди презаписването на файла не можа да се запази копие.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Файлът с настройки %1: %2. Копие на файла в предишния му вид е запазено като %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>съдържа нечетим сертификат или ключ на клиента</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>е прекъснат по средата на списъка с хостове</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>не можа да бъде прочетен изцяло</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>съдържаше хоста „%1“ без uuid, с който не може да бъде съпоставен никой хост; той е пропуснат, сдвоете този хост отново</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>съдържаше втори хост с uuid %1; той е пропуснат</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>съдържаше нечетим сертификат на хоста „%1“; сдвоете този хост отново</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>не можа да бъде обработен</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>съдържаше повреден резервен списък на хостовете, в който липсваше сертификатът на хоста „%1“; той бе запазен от списъка</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Стрийминг</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки на дисплея</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки на звука</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Настройки на хоста</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Настройки за въвеждане</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Настройки на геймпада</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Периферни устройства</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Съвместимост и диагностика</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Екосистема Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Продължаване на %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Стартиране на %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Неуспешно стартиране на %1: грешка %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверете защитната стена и правилата за пренасочване на портове за порт(ове): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет връзката на този компютър блокира Corvantis. Стриймингът през интернет може да не работи, докато сте свързани към тази мрежа.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Съвет:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Натиснете %1, за да прекъснете сесията</translation>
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
        <translation>Пренасочването на USB изисква Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Конфигурацията на USB тунела е непълна.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB тунелът вече работи.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Сдвоете се с този хост, преди да пренасочвате USB устройства.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Сертификатът на хоста е отхвърлен: неочакван сертификат</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Сертификатът на хоста е отхвърлен: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Хостът изпрати невалиден отговор на USB тунела.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Хостът не можа да стартира пренасочването на USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Хостът не можа да стартира пренасочването на USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB тунелът се затвори, преди връзката да е готова.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Неуспешна връзка с локалната USB услуга: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Връзката с хоста е изгубена: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Времето за свързване на USB тунела изтече.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win не е инсталиран.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state е неуспешно (код %1). Изисква usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Изходът на usbipd state не може да се анализира.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd не може да се стартира. Изисква usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Заявено е споделяне. Обновяване на списъка с устройства…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Заявено е спиране на споделянето. Обновяване на списъка с устройства…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Повишаването на правата е отказано или неуспешно.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Споделяне на USB устройства</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Устройството е променено — освободете го и го споделете отново</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Използва се от macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не е свързано</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не се поддържа</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Използва се</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Споделено</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Не е споделено</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>По време на стрийм отворете „USB устройства“ в наслагващото меню и изберете това устройство, за да активирате пренасочването.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Ако споделянето успее, отворете „USB устройства“ в наслагващото меню и изберете това устройство, за да активирате пренасочването.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Споделеното устройство се поема от услугата за пренасочване и става недостъпно на този компютър.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>За да върнете устройство по време на стрийм, освободете го от менюто „USB устройства“ в наслагващото меню или прекратете стрийма. Corvantis запомня споделянето и не изисква потвърждение от администратор.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Спрете споделянето, за да върнете устройството локално. Споделянето поема устройството и изисква потвърждение от администратор; разрешението се запомня за няколко минути.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Спрете споделянето, за да върнете устройството. Споделянето изисква потвърждение от администратор, веднъж за всяко устройство.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Не са намерени USB устройства.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB устройство</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Спри споделянето</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Сподели</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Услугата usbipd не работи. Стартирайте услугата и опитайте отново.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Драйверът за пренасочване на USB не работи. Стартирайте VBoxUSBMon като администратор или рестартирайте Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Локалната USB услуга и драйверът не могат да се проверят. Проверете инсталацията на usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Присъединете се към чат групата на общността</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Ръчно добавяне на компютър</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Налична е актуализация на Corvantis: версия %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Подготовка на актуализацията...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP за връзка</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки на дисплея</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизиране</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Възстановяване</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Максимизиране</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Тази версия на Corvantis не е оптимизирана за вашия компютър. Изтеглете версията „%1“ на Corvantis за най-добра производителност при стрийминг.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis не откри работещ видео декодер с хардуерно ускорение. В тази конфигурация производителността на стрийминга може да е силно влошена.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Щракнете върху бутона Помощ за повече информация как да решите този проблем.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Хардуерното ускорение не работи под XWayland. Продължаването под XWayland може да влоши производителността на стрийминга. Опитайте да стартирате с QT_QPA_PLATFORM=wayland или преминете към X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Щракнете върху бутона Помощ за повече информация.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis откри геймпадове без съпоставяне:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Щракнете върху бутона Помощ за информация как да съпоставите геймпадовете си.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Наистина ли искате да излезете?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Въведете IP адреса на хост компютъра:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Нямате собствен хост компютър?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 отдава под наем облачни хостове, готови за стрийминг.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Научете повече</translation>
    </message>
</context>
</TS>
