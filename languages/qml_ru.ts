<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Не удалось проверить наличие обновлений.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Доступно обновление: версия %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>У вас установлена последняя версия.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Сообщество открытого ПО Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen объединил большое сообщество пользователей и ведёт подробный диалог со многими из них. Опираясь на эти обширные отзывы из реальной практики, сообщество выработало системное понимание сетей и стриминга и создало полноценное, постоянно совершенствуемое решение для видео, звука, сенсорного ввода, контроллеров, сети и работы с несколькими устройствами. Экосистема охватывает настольные ПК, портативные устройства на Android и Windows, телевизоры и приставки, проекторы, VR-устройства и многое другое и стремится к более изящному и бескомпромиссному стримингу для игр, медиа, творчества и удалённой совместной работы.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Видеоканал</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Чат сообщества</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Сторонние компоненты</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Этот продукт использует usbipkit (%1) по лицензии LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri — основной сервер стриминга экосистемы Harrowfen, устанавливаемый на управляемое устройство. Он связывает клиенты Harrowfen с самыми разными устройствами и расширяет возможности стриминга для игр, творчества, медиа, удалённого управления и многого другого.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Изображение и стриминг</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Собственная технология захвата</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Улучшенный WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Улучшенное кодирование AMD</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Кодирование срезами</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Режим низкой задержки</translation>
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
        <translation>Ввод и взаимодействие</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Нативный сенсорный ввод</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Нативное перо</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Высокоточная сенсорная панель</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Виртуальная мышь</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Контроллер DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-вибрация</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Супер-меню</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Звук и совместная работа</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Объёмный звук</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Вибрация от звука</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Удалённый микрофон</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Синхронизация буфера обмена</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Общий доступ к папкам</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Клиентские приложения служат пультом управления для сервера стриминга.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Полезные ссылки</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Улучшенный сообществом клиент для Android с иным подходом к мобильному вводу, поддержке контроллеров и возможностям интерфейса.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Первый клиент Corvantis для HarmonyOS NEXT: он открыл Corvantis путь на HarmonyOS и совместим с экосистемой Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Инструмент виртуальной сети, который соединяет клиенты Corvantis с серверами Duduveri через Интернет, когда они находятся не в одной локальной сети.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Внешний браузер недоступен.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Удалённая сеть</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Сеть IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Другая сеть</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Авто (по умолчанию)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Автоматический выбор с резервным переключением</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Прямой запуск</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Запустить игру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Завершить игру</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Прямой запуск</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Запускать это приложение сразу при выборе хоста, минуя список приложений.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Скрыть игру</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Скрыть эту игру из списка приложений. Чтобы увидеть скрытые игры, щёлкните правой кнопкой по хосту и выберите «%1».</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Продолжить игру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Завершить игру</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Нет приложений</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>На этом компьютере, похоже, нет приложений, или некоторые приложения скрыты</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Выберите IP-адрес для подключения к этому ПК:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Завершить %1? Весь несохранённый прогресс будет потерян.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки дисплея</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Выберите дисплей:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Дисплей VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Режим комбинации экранов:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Выберите стиль фона</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Выберите стиль случайных фонов в списке компьютеров. Его можно изменить в любой момент в настройках программы.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Решить позже</translation>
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
        <translation>Слишком высокие для вашего ПК или сети значения могут вызывать задержки, подтормаживания или ошибки.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Разрешение и частота кадров</translation>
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
        <translation>Родное</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Родное (без выреза)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience официально не поддерживает нестандартные разрешения, поэтому не изменит разрешение дисплея хоста. Установите его вручную в игре.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Разрешения, которые не поддерживает клиент или хост-ПК, могут вызывать ошибки трансляции.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Введите своё разрешение:</translation>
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
        <translation>Другая (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Введите свою частоту кадров:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Сеть и стабильность</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Эти настройки применяются к следующей трансляции. Регулировку битрейта и защиту от потери пакетов можно использовать независимо.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Автоматически регулировать битрейт (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Позволяет совместимому хосту Duduveri снижать битрейт видео при перегрузке сети; верхний предел задаётся ниже.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Предел битрейта видео</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Битрейт видео</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Максимальный битрейт видео, который может выбрать ABR. FEC требует дополнительной полосы.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Снизьте битрейт при медленном соединении. Повысьте битрейт, чтобы улучшить качество изображения.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Рекомендуемый битрейт зависит от разрешения и частоты кадров. Введённое значение остаётся неизменным.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Выбранное значение сохраняется при изменении разрешения или частоты кадров.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Рекомендуемый битрейт (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Защита от потери пакетов (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Использовать настройки FEC хоста. Требуется совместимый хост; иначе применяется его поведение по умолчанию.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Совместимый хост выбирает избыточность по данным о состоянии сети. Иначе применяется его поведение по умолчанию.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Заданный процент имеет приоритет над настройками FEC хоста. 0% отключает FEC; более высокие значения требуют больше полосы относительно видеоданных. Требуется совместимый хост.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Как на хосте</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Фиксированный процент FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Улучшения</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>ИИ-улучшение видео (не поддерживается GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>ИИ-улучшение видео (экспериментально)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>ИИ-улучшение видео</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Улучшает качество видео с помощью ИИ-возможностей GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Эта функция эффективно масштабирует изображение, уменьшает артефакты сжатия и повышает чёткость транслируемого содержимого.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Если возможно, убедитесь, что в настройках драйвера GPU включены соответствующие параметры (например, RTX Video enhancement).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-рендеринг работает по-разному в зависимости от GPU; мы работаем над этим, но пока советуем использовать режим без HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Учтите, что на ноутбуках при работе от батареи эта функция может заметно ускорить её разряд.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Масштаб разрешения трансляции</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Транслирует изображение в разрешении ниже выбранного и масштабирует его на клиенте.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Для удалённого доступа</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Используются вместо значений выше при трансляции через Интернет.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Удалённое разрешение</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Удалённая частота кадров</translation>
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
        <translation>Идентификатор %1 изменился после сопряжения: система была переустановлена, или по этому адресу отвечает другой компьютер. Повторное сопряжение сделает новый идентификатор доверенным.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Компьютер %1 не сопряжён. Откройте Corvantis и выполните сопряжение, прежде чем получать список игр.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Подключение к ПК...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Сопряжение... Введите «%1» на %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Сопряжение успешно завершено</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 уже сопряжён</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не удалось подключиться к %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Компьютер %1 не сопряжён. Откройте Corvantis и выполните сопряжение, прежде чем начинать трансляцию.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не удалось подключиться к %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Не удалось завершить приложение, причина: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Подключение к ПК...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Завершение приложения...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Компьютер %1 не сопряжён. Откройте Corvantis и выполните сопряжение, прежде чем начинать трансляцию.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не удалось подключиться к %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Не удалось завершить приложение, причина: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Приложение %1 не найдено</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Подключение к ПК...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Загрузка списка приложений...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Завершить %1? Весь несохранённый прогресс будет потерян.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Об открытом ПО и совместимости</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Мы знаем, что открытое ПО — это непросто. Каждая функция, каждый тест, каждый ответ и каждое обновление стоят реальным людям времени и сил. Harrowfen следует GPLv3, чтобы каждый пользователь мог получить исходный код, разобраться в программе, свободно изменять её и передавать эти свободы дальше.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Свобода и ответственность</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Сохраняйте исходные уведомления об авторских правах и лицензии.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Чётко указывайте, что вы изменили.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>При распространении изменённых или двоичных версий предоставляйте соответствующий исходный код, как того требует GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Не вводите дополнительных условий, ограничивающих использование, изучение, изменение или распространение.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Мы не поддерживаем нарушения</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Для программ, нарушение GPL которыми подтверждено и распространители которых отказываются его устранить, Harrowfen не будет обеспечивать совместимость, рекомендовать, продвигать или включать их в комплект.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Речь не о создании конфликта. Это защищает труд участников и право каждого пользователя получать, изучать и изменять исходный код.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Если разрешения проекта, доступность исходного кода или статус лицензии пока нельзя проверить, сообщество будет осторожно и приветствует разъяснения от его разработчиков. Мы не назовём проект нарушителем без доказательств.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Соглашение сообщества</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>В пространствах сообщества Harrowfen запрещено использовать эту программу для незаконной деятельности, читерства в играх, разработки или распространения читов, а также для действий, нарушающих права других; такие случаи не получат поддержки сообщества.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Уважайте открытые лицензии и авторские права первоначальных авторов.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Не продвигайте в сообществе программы с подтверждёнными неустранёнными нарушениями лицензии.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Делясь программой, по возможности указывайте источник проекта и сведения о лицензии.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Используйте, улучшайте и развивайте по-настоящему свободные альтернативы с открытым кодом.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Если статус лицензии программы неясен, спросите сообщество, прежде чем продвигать её.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>В заключение</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Свобода программ не поддерживает себя сама. Она живёт благодаря упорству каждого разработчика и выбору каждого пользователя уважать и защищать её. Спасибо, что помогаете сохранять сообщество открытого ПО свободным, прозрачным и дружелюбным, и уважаете людей, которые его создают.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Сопровождающие сообщества открытого ПО Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>«%1» не является адресом хоста.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Сопряжение не удалось. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Хост больше не известен.</translation>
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
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Сопряжён</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Не сопряжён</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Не сообщается</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Состояние: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Активный адрес: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Имя сопряжения: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Локальный адрес: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Удалённый адрес: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Адрес IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Адрес вручную: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-адрес: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Состояние сопряжения: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID запущенной игры: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Порт HTTPS: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Полноэкранный режим обычно обеспечивает лучшую производительность, но окно без рамки может лучше работать с такими функциями, как Spaces в macOS, Alt+Tab, программы для снимков экрана, экранные оверлеи и т. п.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Окно без рамки</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В окне</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендуется)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Растянуть изображение</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Игнорирует соотношение сторон клиента и хост-ПК; это нужно для вывода 3D-сигнала Half-SBS (Side-By-Side) на AR/XR-устройства, поддерживающие только Full-SBS (обычно 1920x1080 на глаз, то есть общее разрешение 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Отключение V-Sync даёт задержку рендеринга меньше кадра, но может вызывать заметные разрывы изображения</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Равномерность кадров</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Равномерность кадров уменьшает микрофризы, задерживая слишком рано пришедшие кадры</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Включите V-Sync, чтобы использовать равномерность кадров.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Включить HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Трансляция будет поддерживать HDR, но некоторым играм для включения режима HDR может потребоваться HDR-монитор на хост-ПК.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Трансляция HDR на этом ПК не поддерживается.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Формат HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) — стандартный формат HDR. HLG лучше совместим с SDR-дисплеями, когда HDR на хосте не активен.</translation>
    </message>
</context>
<context>
    <name>EcosystemPlatformCatalog</name>
    <message>
        <source>PC</source>
        <translation>ПК</translation>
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
        <translation>Corvantis Rq для HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Кроссплатформенный настольный клиент Harrowfen для Windows, Linux, macOS и Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Клиент Harrowfen для Android: телефоны, планшеты, телевизоры, автомагнитолы и устройства Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Нативный клиент Harrowfen для HarmonyOS NEXT: телефоны, планшеты и устройства 2-в-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Клиент Quillmere для iPhone и iPad, ориентированный на сенсорное управление и удобный для контроллеров</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Нативный клиент Harrowfen для macOS с улучшенной обработкой HDR, звука, буфера обмена и ввода</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Телефон Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Планшет Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / ТВ-приставка</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Автомагнитола Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Телефон HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Планшет HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2-в-1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Расширенный HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Умный битрейт</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Совместная работа на рабочем столе</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Вибрация DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Точная синхронизация кадров</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Вибрация от звука</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Супер-меню</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Нативный сенсорный ввод</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Нативное перо</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Удалённый микрофон</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Прицеливание гироскопом</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Интерфейс для сенсорного управления</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Удобно с контроллером</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Виджеты во время трансляции</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Улучшение изображения</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Объёмный звук</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Синхронизация буфера обмена</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Ввод с низкой задержкой</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Поддерживаемые платформы</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Ключевые возможности</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Официальные ссылки</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>О сообществе открытого ПО Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>На основе технологий</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>для сочетания стриминга с низкой задержкой, точной синхронизации и полноценного HDR-изображения.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Объединяет</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>в единый тракт ввода для игр, творчества и удалённого управления.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Сочетает</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>чтобы расширить стриминг от развлечений до творчества и совместной работы.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Файлы хоста готовы в Проводнике.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Файлы хоста не подключены в этом сеансе.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Не удалось открыть файлы хоста в Проводнике.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Функция сопоставления файлов недоступна</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Недопустимый идентификатор элемента VFS сопоставления файлов: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файлы хоста готовы.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Файлы хоста готовы. Некоторые большие или глубоко вложенные элементы пропущены.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Файлы хоста готовы в Проводнике. Некоторые большие или глубоко вложенные элементы пропущены.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Файлы хоста недоступны.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Не удалось обновить локальный снимок файлов хоста.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Не удалось создать локальный снимок файлов хоста.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Не удалось скопировать файлы хоста.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Не удалось записать локальный файл: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Встроенный обозреватель файлов хоста в Corvantis пока недоступен.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Файлы хоста нельзя подключить без активного сеанса с хостом.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Файлы хоста нельзя подключить: дерево удалённых файлов недоступно.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Нет доступного средства подключения файлов хоста.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Клиент протокола сопоставления файлов недоступен</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Общая папка не найдена</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Удалённый элемент не найден</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Нельзя открыть папку для чтения</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Дескриптор чтения не открыт</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Нельзя прочитать папку</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Не удалось открыть папку с файлами хоста.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Ответ о возможностях не является корректным JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Отсутствует адрес хоста, порт HTTPS, сертификат или UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Истекло время ожидания данных о сопоставлении файлов</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Ответ о возможностях сопоставления файлов слишком большой</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Сертификат хоста для сопоставления файлов не совпадает</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Перенаправления запроса возможностей сопоставления файлов не допускаются</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Запрос возможностей завершился ошибкой HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Переход на WebSocket для сопоставления файлов отклонён: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Недопустимый заголовок accept WebSocket для сопоставления файлов</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Ответ на переход на WebSocket для сопоставления файлов слишком большой</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Истекло время ожидания перехода на WebSocket для сопоставления файлов</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Функция сопоставления файлов недоступна: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Недопустимый URL сеанса сопоставления файлов</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Истекло время ожидания TLS-соединения для сопоставления файлов</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Не удалось отправить запрос перехода на WebSocket для сопоставления файлов</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Сеанс WebSocket для сопоставления файлов не подключён</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Не удалось отправить сообщение WebSocket для сопоставления файлов</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>RPC сопоставления файлов уже выполняется</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID ответа RPC сопоставления файлов не совпадает с запросом</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Неожиданный ответ RPC сопоставления файлов: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC сопоставления файлов вернул ошибку</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Неподдерживаемые флаги кадра WebSocket</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>От хоста получен маскированный кадр WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Неожиданный код операции WebSocket %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Недопустимая длина кадра WebSocket</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Кадр WebSocket слишком большой</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Недопустимый управляющий кадр WebSocket</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Хост закрыл WebSocket</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Сообщение WebSocket слишком большое</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Неожиданный текстовый кадр WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Неожиданный кадр продолжения WebSocket</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Текст WebSocket не является допустимым UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Истекло время ожидания кадра WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Не удалось отправить pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>Ответ WebSocket не является допустимым JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Неожиданный ответ проверки сопоставления файлов: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>На хосте нет общих папок. На хост-ПК щёлкните папку правой кнопкой мыши и откройте к ней доступ для Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Общий доступ к файлам хоста включён, но ещё не готов.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Общий доступ к файлам хоста ожидает токен сеанса. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Доступ закрыт</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Не удалось проверить общий доступ к файлам хоста: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Файлы хоста готовы. В этом сеансе общие папки доступны только для чтения.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Не удалось открыть файлы хоста.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Не удалось подключиться к файлам хоста: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Не удалось получить список корневой папки файлов хоста: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Не удалось подготовить файлы хоста.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файлы хоста готовы.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Этот хост не предоставляет общий доступ к файлам.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Экранная клавиатура</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Профиль яркости HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Управляет метаданными дисплея, которые использует виртуальный дисплей Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR активен</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Включите HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Как на хосте</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Определять дисплей клиента автоматически</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Задать яркость вручную</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Значения яркости не передаются. Tolvane Duduveri использует свои настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR-дисплей определяется при запуске трансляции. Автоматическое определение пока доступно только в Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Используйте откалиброванные значения, если определение дисплея недоступно или сообщает неточные метаданные.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Пиковая яркость</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>нит</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Минимальная яркость</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Яркость полного кадра</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Диапазон яркости HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Перцептивная шкала PQ · перетаскивайте маркеры для настройки. Положения показывают уровни HDR-сигнала, а не фактическую яркость экрана.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Белый SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Предел PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Полный кадр</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Вводите значения в таком порядке: минимальная ≤ полного кадра ≤ пиковая яркость.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR не поддерживается</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Все приложения</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Состояние ПК: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Выбрать IP подключения</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Разбудить ПК</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Проверить сеть</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Переименовать ПК</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Удалить ПК</translation>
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
        <translation>В качестве фона можно использовать только локальные изображения</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Выбранный файл изображения недоступен</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Неподдерживаемый формат изображения</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Не удалось декодировать выбранное изображение</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Недопустимый URL фонового изображения</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Фоновое изображение больше 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Сервер фонов вернул пустой ответ</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Не удалось загрузить фоновое изображение. Попробуйте другое изображение.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Не удалось декодировать фоновое изображение</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Фоновое изображение больше недоступно. Обновите его и попробуйте снова.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Не удалось создать папку для экспорта фона</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Не удалось записать файл</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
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
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Конфигурация звука</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Объёмный звук 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Объёмный звук 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Объёмный звук 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Отключать звук динамиков хост-ПК во время трансляции</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Чтобы настройка вступила в силу, перезапустите запущенную игру</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Отключать звук трансляции, когда окно Corvantis неактивно</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Отключает звук Corvantis, когда вы выходите из трансляции по Alt+Tab или щёлкаете по другому окну.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Включить трансляцию микрофона (тест)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Режим комбинации экранов</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Управление дисплеем Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Настройки хоста</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Оптимизировать настройки игры для трансляции</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Завершать приложение на хост-ПК после окончания трансляции</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>При окончании трансляции транслируемое приложение или игра будут закрыты. Весь несохранённый прогресс будет потерян!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Выберите фоновое изображение</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Изображения (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Режим окна</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Выберите, как Corvantis открывается при запуске.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В окне</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Развёрнуто</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Запоминать положение и размер окна</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Восстанавливать прежние положение и размер окна при следующем запуске Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Выберите фон для списка компьютеров и общих страниц приложения.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Источник фона</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Выберите фотографии, аниме, свой API, локальное изображение или отсутствие фона.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Фотографии (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Аниме (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Свой API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Локальное изображение</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Непрозрачность затемнения фона</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Настройте непрозрачность тёмного слоя поверх фонового изображения. 0% оставляет изображение чистым; 100% делает его полностью тёмным.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API фоновых изображений</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Введите API изображений или прямой URL изображения. Пустое поле возвращает «Фотографии».</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Локальное фоновое изображение</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Выберите изображение JPG, PNG, WebP или BMP. Можно также перетащить одно изображение на список компьютеров, чтобы заменить фон.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Восстановить фон по умолчанию</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Очистить свой API и локальное изображение и вернуться к «Фотографиям».</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Уведомления и интеграции</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Предупреждать о качестве соединения</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Предупреждать о настройках</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Интеграция с Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Показывает в статусе Discord название транслируемой игры.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Не отключать дисплей во время трансляции</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Не даёт включиться заставке или дисплею перейти в спящий режим во время трансляции.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Проверять наличие новых версий Corvantis при запуске.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Оптимизировать мышь для удалённого рабочего стола, а не для игр</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Позволяет плавно управлять мышью без захвата курсора клиента. Идеально для удалённого рабочего стола, но не работает в большинстве игр.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Во время трансляции переключается сочетанием Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ПРИМЕЧАНИЕ: из-за ошибки в GeForce Experience этот параметр может работать неправильно, если у хост-ПК несколько мониторов.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Показывать локальный курсор</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Делает курсор мыши клиента видимым в трансляции.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Во время трансляции переключается сочетанием Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Поменять местами левую и правую кнопки мыши</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Поменять местами клавиши Alt и Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Обратное направление прокрутки</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Перехватывать системные сочетания клавиш</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Перехватывает во время трансляции системные сочетания клавиш, например Alt+Tab, которые обычно обрабатывает ОС клиента.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>ПРИМЕЧАНИЕ: некоторые сочетания, например Ctrl+Alt+Del в Windows, не может перехватить ни одно приложение, включая Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Режим перехвата</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Выберите, когда перехватываются системные сочетания клавиш.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>в полноэкранном режиме</translation>
    </message>
    <message>
        <source>always</source>
        <translation>всегда</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Сенсорный ввод</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Использовать сенсорный экран как виртуальный трекпад</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Если включено, сенсорный экран работает как трекпад. Если выключено, сенсорный экран напрямую управляет указателем мыши.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Использовать высокоточную сенсорную панель, если доступно</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Передаёт нативные мультисенсорные касания трекпада совместимым хостам Duduveri. Неподдерживаемые устройства и хосты используют ввод указателем. Изменения применяются к следующей трансляции.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Вибрация DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Передаёт исходный PCM-сигнал на каналы 3 и 4 DualSense, подключённого по USB. Конечная точка проверяется перед подключением. Изменения применяются к следующей трансляции.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Получает сжатый проанализированный сигнал вибрации и воспроизводит его вибромоторами подключённого контроллера. Изменения применяются к следующей трансляции.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Физический DualSense (нативная HD-вибрация)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Эмуляция DualSense (анализ вибрации)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Настройки геймпада</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Поменять местами кнопки A/B и X/Y геймпада</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Переключает геймпады на раскладку кнопок в стиле Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Мёртвая зона стика</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Игнорирует отклонения стика меньше этого процента, например для компенсации дрейфа. При 0% ввод стика передаётся без изменений.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Геймпад №1 всегда подключён</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Один геймпад всегда остаётся подключённым к хосту, даже если к этому ПК геймпады на самом деле не подключены.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Включайте этот параметр, только если транслируемая игра не поддерживает подключение геймпадов после запуска.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Управление мышью с геймпада удержанием кнопки «%1»</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Пока параметр выключен, удержание %1 открывает меню оверлея.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Обрабатывать ввод с геймпада, когда Corvantis в фоне</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Позволяет Corvantis получать ввод с геймпада, даже если его окно не в фокусе</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Комбинация выхода на геймпаде</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(По умолчанию)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Выберите сочетание кнопок для выхода из трансляции. Используйте альтернативы, если вариант по умолчанию не работает на вашем устройстве.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Обработка видео</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Видеодекодер</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Только программное декодирование</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Только аппаратное декодирование</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Рендерер</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Включить YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Хорошо подходит для трансляции рабочего стола и игр с большим количеством текста, но не рекомендуется для динамичных игр.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Автоматически искать ПК в локальной сети (рекомендуется)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Автоматически обнаруживать заблокированные соединения (рекомендуется)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Показывать статистику производительности во время трансляции</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Отображает сведения о производительности трансляции в реальном времени.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Переключить её во время трансляции можно в любой момент с помощью %1 или %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Оверлей производительности не поддерживается на Steam Link и Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Положение меню оверлея</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>При подключённом геймпаде удержание %1 тоже открывает меню, если здесь не выбрано «Отключено» (мышь с геймпада должна быть выключена).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Верхний край</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Правый край</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Левый край</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Плавающая кнопка (по умолчанию)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Отсутствует устройство захвата звука. Переустановка GeForce Experience должна устранить эту ошибку.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Нет клавиатуры? Нажмите %1, чтобы открыть экранную клавиатуру.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Меню оверлея</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Быстрые действия</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Положение меню</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Файлы хоста</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-устройства</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Активировать устройство</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Мышь с геймпада</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Выйти из Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Режим мыши</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Показать/скрыть курсор</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Освободить мышь</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Вставить из буфера</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Удерживать указатель в окне</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Верхний край</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Правый край</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Левый край</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Плавающая кнопка</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Подключение — выберите для отмены</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Подключено — выберите, чтобы освободить</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Освобождение</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Выберите для активации</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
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
        <translation>Не удалось сохранить идентификатор клиента в %1; сопряжение не выполняется</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Не удалось сохранить список хостов в %1: файл недоступен для записи; сопряжение не выполняется</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Сопряжение с %1 выполнено, но список хостов не удалось сохранить в %2; клиент не будет знать об этом сопряжении</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Компьютеры</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Не удалось подключиться к указанному ПК.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет-соединение этого ПК блокирует Corvantis. Трансляция через Интернет в этой сети может не работать.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать о возможных решениях.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Не удалось открыть список приложений %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Для %1 нет доступных IP-адресов подключения.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Выберите IP-адрес для подключения к %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Версия GeForce Experience на %1 не поддерживается этой сборкой Corvantis. Обновите Corvantis, чтобы транслировать с %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Нет компьютеров</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Автоматический поиск ПК отключён. Добавьте ПК вручную.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Поиск совместимых хостов в локальной сети...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Автоматический поиск ПК здесь недоступен. Добавьте ПК по адресу кнопкой «Добавить ПК» (+) вверху справа.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Введите %1 на хост-ПК. Это окно закроется после завершения сопряжения.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Если на хост-ПК работает Duduveri, откройте веб-интерфейс Duduveri, чтобы ввести PIN-код.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Проверить сеть не удалось: ни один из серверов проверки соединения Corvantis недоступен с этого ПК. Проверьте подключение к Интернету или повторите попытку позже.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Похоже, эта сеть не блокирует Corvantis. Если проблемы с подключением остаются, проверьте настройки брандмауэра ПК.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Если вы пытаетесь транслировать через Интернет, установите на игровой ПК Corvantis Internet Hosting Tool и запустите входящий в него Internet Streaming Tester, чтобы проверить интернет-соединение игрового ПК.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Похоже, текущее сетевое соединение вашего ПК блокирует Corvantis. Трансляция через Интернет в этой сети может не работать.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Заблокированы следующие сетевые порты:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis проверяет сетевое соединение, чтобы определить, не заблокированы ли нужные порты.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Это может занять несколько секунд…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Введите новое имя для этого ПК:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Не удалось сменить IP подключения для %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Фотографии восстановлены.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Не удалось загрузить локальный фон. Фотографии восстановлены.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Перетаскивайте по одному локальному изображению.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Отпустите, чтобы установить обои</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Сохранить обои</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Обновить обои</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Подождите не менее 10 секунд между обновлениями.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Выберите место сохранения</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Изображения (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Изображения Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Изображение сохранено: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Ошибка сохранения: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Результат сохранения</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Не удалось добавить %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>его ответ не удалось распознать как хост</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>он не прислал уникальный ID, поэтому его нельзя отличить от других хостов</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-код с ПК не совпал. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Нельзя выполнить сопряжение, пока на хост-ПК идёт предыдущий сеанс. Завершите запущенные игры или перезагрузите хост-ПК, затем повторите сопряжение.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Сопряжение не удалось. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Другая попытка сопряжения уже выполняется.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience вернул ошибку: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Текущая игра была запущена не с этого ПК. Завершите игру на хост-ПК вручную или используйте устройство, с которого она была запущена.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Внешний браузер недоступен.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Проверка окружения…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Модуль ядра USB/IP не загружен. Corvantis загрузит его автоматически, когда вы откроете доступ к устройству.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Драйвер USB не запущен. Запустите VBoxUSBMon от имени администратора или перезагрузите Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Не удалось проверить встроенную службу общего доступа к USB. Переустановите Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Не удалось проверить окружение общего доступа к USB. Проверьте установку usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Не удалось проверить службу и драйвер USB. Проверьте установку usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Готово</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Служба запущена</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Установлено (v%1). Демон usbipd не запущен; Corvantis запустит его, когда вы откроете доступ к устройству.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Установлено (v%1). Служба usbipd не запущена.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Встроенная служба общего доступа к USB отсутствует. Переустановите Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Не установлено. Для общего доступа к USB-устройствам нужен инструмент usbip. Установите пакет USB/IP вашего дистрибутива (usbip-utils или linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Не установлено. Для общего доступа к USB-устройствам нужен usbipd-win.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Проброс USB-устройств</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Предоставляйте хосту трансляции доступ к локальным геймпадам и другой периферии. Проброс подтверждается для каждого устройства во время трансляции и может быть остановлен в любой момент.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Включить проброс USB-устройств</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Если выключено, трансляция не ищет и не запускает службу проброса USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Служба общего доступа к USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Установить / исправить</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Общие устройства</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Выберите устройства, которые можно пробрасывать на хост трансляции. При общем доступе устройство перестаёт быть доступным на этом компьютере.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Управление устройствами…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Доступность устройств</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Устройства, которыми управляет сама macOS, — клавиатуры, мыши, накопители и камеры — отмечены как «Используется macOS», и открыть к ним общий доступ без прав администратора нельзя.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Устройство, к которому открыт общий доступ, переходит под управление драйвера USB/IP и не работает на этом компьютере, пока вы его не освободите. При первом открытии доступа запрашивается подтверждение администратора; разрешение запоминается на несколько минут.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Голосовой ввод</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Звук микрофона не передаётся через проброс USB. Для голоса используйте функцию микрофона во время трансляции.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Для пересылки USB требуется Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Не удалось получить фоновое изображение. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Истекло время загрузки фона</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Недопустимая цепочка перенаправлений Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Недопустимое или слишком большое изображение Pipw</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Изображение Pipw превышает предел 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Недопустимое перенаправление Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API Pipw не вернул перенаправление на изображение</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Изображение Pipw недоступно</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Это фоновое изображение недоступно. Попробуйте другое изображение.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Обновление из приложения не поддерживается для этой установки.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Обновление уже выполняется.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Недопустимый URL обновления.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Пакет обновления для этого выпуска не найден.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Пакет обновления содержит недопустимые сведения о целостности.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Текущая папка Corvantis недоступна для записи. Переместите Corvantis в доступное для записи место, запустите его с достаточными правами или скачайте и установите обновление вручную.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Не удалось создать временную папку для обновления.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Не удалось создать пакет обновления на диске.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Недостаточно свободного места на диске для обновления. Нужно около %1 МБ.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Не удалось определить свободное место на диске для обновления.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Ошибка при записи пакета обновления на диск.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Загрузка обновления... %1 МБ</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Загрузка обновления... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Не удалось загрузить обновление: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Проверка обновления...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Не удалось подготовить установщик обновления.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Не удалось запустить программу обновления.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Установка обновления и перезапуск Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Не удалось проверить загруженный пакет обновления.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Загруженный пакет обновления не прошёл проверку целостности.</translation>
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
        <translation>Завершение %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Как на хосте</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Использовать настройку хоста Duduveri без переопределения.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Без действий</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Отправить режим без действий и сохранить текущую конфигурацию дисплеев.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Режим активации</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Активировать выбранный дисплей для трансляции.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Основной режим трансляции</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Активировать выбранный дисплей и сделать его основным.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Дополнительный режим трансляции</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Оставить текущий основной дисплей и использовать выбранный как дополнительный.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Режим эксклюзивного дисплея</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Использовать только выбранный дисплей и отключить остальные.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Выбрать IP подключения</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Тип: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Внимание: этот адрес ещё не проверен опросом.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>«Авто» использует выбор адреса по умолчанию с автоматическим переключением. Выбор конкретного IP закрепляет подключение за этим адресом.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Хост перестал отвечать (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Убедитесь, что он включён и подключён к сети, затем снова начните трансляцию.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Медленное соединение с ПК
Уменьшите битрейт</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Плохое соединение с ПК</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Версия GeForce Experience на %1 не поддерживается этой сборкой Corvantis. Обновите Corvantis, чтобы транслировать с %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Выбранный режим мыши для удалённого рабочего стола может вызывать проблемы в играх.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Принудительное программное декодирование может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как выбран AV1 без поддержки GPU. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ПО хоста или GPU не поддерживает кодирование AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как выбран HEVC без поддержки GPU. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Хост-ПК не поддерживает кодирование HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как выбран H.264 без поддержки GPU. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Хост-ПК и клиентский ПК не поддерживают общих видеокодеков. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU клиента не поддерживает декодирование H.264. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR не поддерживается с кодеком H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Хост-ПК не поддерживает трансляцию HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как выбран HDR без поддержки GPU. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU этого ПК не поддерживает декодирование AV1 Main10 для трансляции HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU этого ПК не поддерживает декодирование HEVC Main10 для трансляции HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU этого ПК не поддерживает 10-битное декодирование HEVC или AV1 для трансляции HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Хост-ПК и клиентский ПК не поддерживают общих видеокодеков HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Хост-ПК не поддерживает трансляцию YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Хост-ПК не поддерживает трансляцию YUV 4:4:4 с выбранным видеокодеком.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Используется программное декодирование, так как выбран YUV 4:4:4 без поддержки GPU. Это может ухудшить производительность трансляции.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU этого ПК не поддерживает декодирование YUV 4:4:4 для выбранного видеокодека.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Для трансляции в 4K требуется GeForce Experience 3.0 или новее.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Выбранная конфигурация объёмного звука не поддерживается текущим аудиоустройством.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Не удалось открыть аудиоустройство. Звук в этом сеансе будет недоступен.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Для подключённого геймпада нет раскладки, и его нельзя использовать. Решение см. в справке Corvantis.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU хост-ПК не поддерживает трансляцию видео с разрешением выше 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Кодек H.264 не поддерживает разрешения видео выше 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Выбранный кодек несовместим с принудительным аппаратным декодированием. GPU этого ПК не поддерживает декодирование выбранного кодека.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Принудительное аппаратное декодирование невозможно: GPU этого ПК не поддерживает аппаратное декодирование.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Выбрана вибрация физического DualSense, но активная четырёхканальная аудиоконечная точка DualSense по USB пока не найдена. Corvantis продолжит проверку во время этой трансляции.</translation>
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
        <translation>Хост вернул ошибку: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Проверка общего доступа к файлам хоста...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Общий доступ к файлам хоста недоступен.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Подготовка файлов хоста...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Общий доступ к файлам хоста недоступен. Повторная попытка...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Повторная попытка...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Не удалось открыть файлы хоста.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файлы хоста готовы.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Файлы хоста готовы, но папка не открылась. Проверьте %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Не удалось инициализировать видеодекодер. Проверьте настройки трансляции и повторите попытку.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Соединение прервано. Переподключение... (%1 с)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Подключено снова</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Хост-ПК сообщил о критической ошибке кодирования видео.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Попробуйте отключить режим HDR, изменить разрешение трансляции или разрешение дисплея хост-ПК.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>При запуске трансляции на хост-ПК произошла ошибка.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Убедитесь, что на хост-ПК не открыто содержимое, защищённое DRM. Также можно попробовать перезагрузить хост-ПК.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Сетевое соединение работает плохо. Уменьшите битрейт видео в настройках или используйте более быстрое соединение.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>От хоста не получено видео.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверьте правила брандмауэра и переадресации для портов: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Код ошибки: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-устройство</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Нет устройств с общим доступом</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Доступно: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Другое USB-устройство уже пробрасывается.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Это USB-устройство нельзя пробросить.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Проброс USB для этого хоста недоступен.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Проверка поддержки проброса USB на хосте</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Обновите Duduveri, чтобы использовать автоматическую настройку проброса USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Включите проброс USB в настройках Duduveri и перезапустите хост.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Проброс USB на хосте недоступен. Проверьте его драйвер и настройки.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Не удалось проверить проброс USB на хосте. Повторите попытку.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-туннель подключён. Проверьте доступность устройства на хосте.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Освобождение</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 больше не запущено на хосте.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Запустите его снова из списка приложений хоста, чтобы продолжить трансляцию.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Обновление файлов хоста...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Выключен для этой трансляции</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Микрофон выключен для этой трансляции. Включите «Включить трансляцию микрофона» в настройках и начните трансляцию заново.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Не удалось включить микрофон.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Файл настроек %1: %2. Сохранить копию файла перед перезаписью не удалось.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Файл настроек %1: %2. Копия файла в прежнем виде сохранена как %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>содержит нечитаемый сертификат или ключ клиента</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>обрывается посреди списка хостов</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>не удалось прочитать полностью</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>содержал хост «%1» без uuid, с которым нельзя сопоставить ни один хост; он пропущен, выполните сопряжение с этим хостом заново</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>содержал второй хост с uuid %1; он пропущен</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>содержал нечитаемый сертификат хоста «%1»; выполните сопряжение с этим хостом заново</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>не удалось разобрать</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>содержал повреждённую резервную копию списка хостов, в которой пропал сертификат хоста «%1»; он сохранён из списка</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки дисплея</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Настройки хоста</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Настройки ввода</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Настройки геймпада</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Периферия</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Экосистема Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>Возобновление %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Запуск %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Не удалось запустить %1: ошибка %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Проверьте правила брандмауэра и переадресации для портов: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Интернет-соединение этого ПК блокирует Corvantis. Трансляция через Интернет в этой сети может не работать.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Совет:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Нажмите %1, чтобы отключиться от сеанса</translation>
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
        <translation>Для пересылки USB требуется Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Конфигурация USB-туннеля неполна.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB-туннель уже запущен.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Выполните сопряжение с этим хостом, прежде чем пробрасывать USB-устройства.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Сертификат хоста отклонён: неожиданный сертификат</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Сертификат хоста отклонён: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Хост отправил недопустимый ответ USB-туннеля.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Хосту не удалось запустить проброс USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Хосту не удалось запустить проброс USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB-туннель закрылся до того, как соединение было готово.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Не удалось подключиться к локальной службе USB: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Соединение с хостом потеряно: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Истекло время ожидания подключения USB-туннеля.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win не установлен.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Ошибка usbipd state (код %1). Требуется usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Не удалось разобрать вывод usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Не удалось запустить usbipd. Требуется usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Общий доступ запрошен. Обновление списка устройств…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Запрошено прекращение общего доступа. Обновление списка устройств…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Повышение прав отменено или не удалось.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Общий доступ к USB-устройствам</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Устройство изменилось — освободите его и откройте доступ снова</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Используется macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Доступ открыт</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Доступ закрыт</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Во время трансляции откройте «USB-устройства» в оверлее и выберите это устройство, чтобы включить проброс.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Если общий доступ удастся открыть, откройте «USB-устройства» в оверлее и выберите это устройство, чтобы включить проброс.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Устройство, к которому открыт общий доступ, переходит под управление службы проброса и становится недоступным на этом компьютере.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Чтобы вернуть устройство во время трансляции, освободите его в меню «USB-устройства» оверлея или завершите трансляцию. Corvantis запоминает общий доступ, и подтверждение администратора не требуется.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Закройте общий доступ, чтобы вернуть устройство на этот компьютер. Общий доступ забирает устройство и запрашивает подтверждение администратора; разрешение запоминается на несколько минут.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Закройте общий доступ, чтобы вернуть устройство. Для общего доступа нужно подтверждение администратора, один раз для каждого устройства.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB-устройства не найдены.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-устройство</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Закрыть доступ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Открыть доступ</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Служба usbipd не запущена. Запустите службу и повторите попытку.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Драйвер проброса USB не запущен. Запустите VBoxUSBMon от имени администратора или перезагрузите Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Не удалось проверить локальную службу и драйвер USB. Проверьте установку usbipd-win.</translation>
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
        <translation>Присоединяйтесь к чату сообщества</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Добавить ПК вручную</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Доступно обновление Corvantis: версия %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Подготовка обновления...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP подключения</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки дисплея</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Эта версия Corvantis не оптимизирована для вашего ПК. Для наилучшей производительности трансляции скачайте версию Corvantis «%1».</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis не обнаружил работающий видеодекодер с аппаратным ускорением. В этой конфигурации производительность трансляции может сильно снизиться.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать, как решить эту проблему.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Аппаратное ускорение не работает в XWayland. Продолжение работы в XWayland может ухудшить производительность трансляции. Попробуйте запустить с QT_QPA_PLATFORM=wayland или переключитесь на X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать больше.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis обнаружил геймпады без раскладки:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Нажмите кнопку «Справка», чтобы узнать, как настроить раскладку геймпадов.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Введите IP-адрес хост-ПК:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Нет своего хост-ПК?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 сдаёт в аренду облачные хосты, готовые к трансляции.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
</TS>
