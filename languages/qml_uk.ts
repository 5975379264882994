<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Перевірка оновлень...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Не вдалося перевірити наявність оновлень.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Доступне оновлення: версія %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>У вас остання версія.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Спільнота відкритого ПЗ Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen об&apos;єднав велику спільноту користувачів і веде докладний діалог із багатьма з них. Спираючись на ці широкі відгуки з реальної практики, спільнота виробила системне розуміння мереж і стримінгу та створила повноцінне рішення для відео, звуку, сенсорного введення, контролерів, мережі й роботи з кількома пристроями, яке постійно вдосконалюється. Екосистема охоплює настільні ПК, портативні пристрої на Android і Windows, телевізори й приставки, проєктори, VR-пристрої та багато іншого і прагне до вишуканішого, безкомпромісного стримінгу для ігор, медіа, творчості та віддаленої співпраці.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Відеоканал</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Чат спільноти</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Повідомити про проблему</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Правова інформація</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Ліцензійна угода</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Сторонні компоненти</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Цей продукт використовує usbipkit (%1) за ліцензією LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri — основний сервер стримінгу екосистеми Harrowfen, що встановлюється на керований пристрій. Він поєднує клієнти Harrowfen із найрізноманітнішими пристроями та розширює можливості стримінгу для ігор, творчості, медіа, віддаленого керування тощо.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Зображення і стримінг</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Власна технологія захоплення</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Покращений WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Покращене кодування AMD</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Кодування зрізами</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Режим низької затримки</translation>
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
        <translation>Введення та взаємодія</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Нативний дотик</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Нативне перо</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Високоточна сенсорна панель</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Віртуальна миша</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Контролер DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD-вібрація</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Супер-меню</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Звук і співпраця</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Об&apos;ємний звук</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Вібрація від звуку</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Віддалений мікрофон</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Синхронізація буфера обміну</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Спільний доступ до папок</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клієнти</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Клієнтські застосунки слугують пультом керування для сервера стримінгу.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Корисні посилання</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Покращений спільнотою клієнт для Android з іншим підходом до мобільного введення, підтримки контролерів і можливостей інтерфейсу.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Перший клієнт Corvantis для HarmonyOS NEXT: він відкрив Corvantis шлях на HarmonyOS і сумісний з екосистемою Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Інструмент віртуальної мережі, що з&apos;єднує клієнти Corvantis із серверами Duduveri через Інтернет, коли вони не в одній локальній мережі.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Зовнішній браузер недоступний.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Локальна мережа</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Віддалена мережа</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Мережа IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Інша мережа</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Авто (типово)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Автоматичний вибір із резервним перемиканням</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Прямий запуск</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Приховано</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Продовжити гру</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Запустити гру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Завершити гру</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Прямий запуск</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Запускати цей застосунок одразу після вибору хоста, минаючи список застосунків.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Приховати гру</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Приховати цю гру зі списку застосунків. Щоб побачити приховані ігри, клацніть правою кнопкою на хості й виберіть «%1».</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Продовжити гру</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Завершити гру</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Немає застосунків</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Схоже, на цьому комп&apos;ютері немає застосунків, або деякі застосунки приховано</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Виберіть IP-адресу для підключення до цього ПК:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Завершити %1? Увесь незбережений прогрес буде втрачено.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Налаштування дисплея</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Виберіть дисплей:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Дисплей VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Режим комбінування екранів:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Фотографії</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Без фону</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Виберіть стиль фону</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Виберіть стиль випадкових фонів у списку комп&apos;ютерів. Його можна будь-коли змінити в налаштуваннях програми.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Вирішити пізніше</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Занадто високі для вашого ПК чи мережі значення можуть спричиняти затримки, підгальмовування або помилки.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Роздільна здатність і FPS</translation>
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
        <translation>Рідна</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Рідна (без вирізу)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Інша</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience офіційно не підтримує нестандартні роздільні здатності, тому не змінить роздільну здатність дисплея хоста. Установіть її вручну в грі.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Роздільні здатності, які не підтримує клієнт або хост-ПК, можуть спричиняти помилки трансляції.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Введіть власну роздільну здатність:</translation>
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
        <translation>Інша (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Введіть власну частоту кадрів:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Мережа і стабільність</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Ці налаштування застосовуються до наступної трансляції. Регулювання бітрейту й захист від втрати пакетів можна використовувати незалежно.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Автоматично регулювати бітрейт (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Дозволяє сумісному хосту Duduveri знижувати бітрейт відео під час перевантаження мережі; верхню межу задано нижче.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Межа бітрейту відео</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Бітрейт відео</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Найвищий бітрейт відео, який може вибрати ABR. FEC потребує додаткової смуги.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Знизьте бітрейт на повільних з&apos;єднаннях. Підвищте бітрейт, щоб покращити якість зображення.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Рекомендований бітрейт залежить від роздільної здатності й частоти кадрів. Введене значення залишається незмінним.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Вибране значення зберігається під час зміни роздільної здатності чи частоти кадрів.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Рекомендований бітрейт (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Захист від втрати пакетів (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Використовувати налаштування FEC хоста. Потрібен сумісний хост; інакше застосовується його типова поведінка.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Сумісний хост вибирає надлишковість за даними про стан мережі. Інакше застосовується його типова поведінка.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Заданий відсоток має пріоритет над налаштуваннями FEC хоста. 0% вимикає FEC; вищі значення потребують більшої смуги відносно відеоданих. Потрібен сумісний хост.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Як на хості</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фіксований</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Фіксований відсоток FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Покращення</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>ШІ-покращення відео (не підтримується GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>ШІ-покращення відео (експериментально)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>ШІ-покращення відео</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Покращує якість відео за допомогою ШІ-можливостей GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Ця функція ефективно масштабує зображення, зменшує артефакти стиснення та підвищує чіткість трансльованого вмісту.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примітка:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Якщо можливо, переконайтеся, що в налаштуваннях драйвера GPU увімкнено відповідні параметри (наприклад, RTX Video enhancement).</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR-рендеринг працює по-різному залежно від GPU; ми працюємо над цим, але наразі радимо використовувати режим без HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Зважте, що на ноутбуках під час роботи від батареї ця функція може помітно пришвидшити її розряджання.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Масштаб роздільної здатності трансляції</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Транслює зображення з роздільною здатністю нижчою за вибрану та масштабує його на клієнті.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Для віддаленого доступу</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Використовуються замість значень вище під час трансляції через Інтернет.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Віддалена роздільна здатність</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Віддалена частота кадрів</translation>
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
        <translation>Ідентифікатор %1 змінився після сполучення: систему перевстановлено, або за цією адресою відповідає інший комп&apos;ютер. Повторне сполучення зробить новий ідентифікатор довіреним.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Комп&apos;ютер %1 не сполучено. Відкрийте Corvantis і виконайте сполучення, перш ніж отримувати список ігор.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Підключення до ПК...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Сполучення... Введіть «%1» на %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Сполучення успішно завершено</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 вже сполучено</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не вдалося підключитися до %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Комп&apos;ютер %1 не сполучено. Відкрийте Corvantis і виконайте сполучення, перш ніж починати трансляцію.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не вдалося підключитися до %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Не вдалося завершити застосунок, причина: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Підключення до ПК...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Завершення застосунку...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Комп&apos;ютер %1 не сполучено. Відкрийте Corvantis і виконайте сполучення, перш ніж починати трансляцію.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не вдалося підключитися до %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Не вдалося завершити застосунок, причина: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Застосунок %1 не знайдено</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Підключення до ПК...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Завантаження списку застосунків...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Завершити %1? Увесь незбережений прогрес буде втрачено.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Про відкрите ПЗ і сумісність</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Ми знаємо, що відкрите ПЗ — це непросто. Кожна функція, кожен тест, кожна відповідь і кожне оновлення коштують реальним людям часу й зусиль. Harrowfen дотримується GPLv3, щоб кожен користувач міг отримати вихідний код, зрозуміти програму, вільно змінювати її та передавати ці свободи далі.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Свобода і відповідальність</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Зберігайте початкові повідомлення про авторські права та ліцензію.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Чітко вказуйте, що ви змінили.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Поширюючи змінені або двійкові версії, надавайте відповідний вихідний код, як того вимагає GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Не додавайте умов, що обмежують подальше використання, вивчення, зміну чи поширення.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Ми не підтримуємо порушень</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Для програм із підтвердженим порушенням GPL, розповсюджувачі яких відмовляються його виправити, Harrowfen не забезпечуватиме сумісність, не рекомендуватиме, не просуватиме й не включатиме їх до комплекту.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Ідеться не про створення конфлікту. Це захищає працю учасників і право кожного користувача отримувати, вивчати та змінювати вихідний код.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Якщо дозволи проєкту, доступність вихідного коду чи статус ліцензії поки неможливо перевірити, спільнота залишатиметься обережною і вітає роз&apos;яснення від його розробників. Ми не назвемо проєкт порушником без доказів.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Угода спільноти</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>У просторах спільноти Harrowfen заборонено використовувати цю програму для незаконної діяльності, шахрайства в іграх, розроблення чи поширення чітів, а також для дій, що порушують права інших; такі випадки не отримають підтримки спільноти.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Поважайте відкриті ліцензії та авторські права первинних авторів.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Не просувайте в спільноті програми з підтвердженими невиправленими порушеннями ліцензії.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Ділячись програмою, за можливості вказуйте джерело проєкту та відомості про ліцензію.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Використовуйте, покращуйте й розвивайте справді вільні альтернативи з відкритим кодом.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Якщо статус ліцензії програми неясний, запитайте спільноту, перш ніж просувати її.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Насамкінець</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Свобода програм не підтримує себе сама. Вона живе завдяки наполегливості кожного розробника та вибору кожного користувача поважати й захищати її. Дякуємо, що допомагаєте зберігати спільноту відкритого ПЗ вільною, прозорою та привітною і поважаєте людей, які її творять.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Супровідники спільноти відкритого ПЗ Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>«%1» не є адресою хоста.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Сполучення не вдалося. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Хост більше не відомий.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Сполучено</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Не сполучено</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Не повідомляється</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Ім&apos;я: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Стан: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Активна адреса: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Ім&apos;я сполучення: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Локальна адреса: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Віддалена адреса: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Адреса IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Адреса вручну: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-адреса: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Стан сполучення: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID запущеної гри: %1</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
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
        <translation>Режим відображення</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Повноекранний режим зазвичай забезпечує найкращу продуктивність, але вікно без рамки може краще працювати з такими функціями, як Spaces у macOS, Alt+Tab, програми для знімків екрана, екранні оверлеї тощо.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Вікно без рамки</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>У вікні</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендовано)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Розтягнути зображення</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Ігнорує співвідношення сторін клієнта й хост-ПК; це потрібно для виведення 3D-сигналу Half-SBS (Side-By-Side) на AR/XR-пристрої, що підтримують лише Full-SBS (зазвичай 1920x1080 на око, тобто загальна роздільна здатність 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Вимкнення V-Sync дає затримку рендерингу меншу за кадр, але може спричиняти помітні розриви зображення</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Рівномірність кадрів</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Рівномірність кадрів зменшує мікрофризи, затримуючи кадри, що надійшли зарано</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Увімкніть V-Sync, щоб використовувати рівномірність кадрів.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Увімкнути HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Трансляція підтримуватиме HDR, але деяким іграм для ввімкнення режиму HDR може знадобитися HDR-монітор на хост-ПК.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Трансляція HDR на цьому ПК не підтримується.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Формат HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) — стандартний формат HDR. HLG краще сумісний із SDR-дисплеями, коли HDR на хості не активний.</translation>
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
        <translation>Кросплатформний настільний клієнт Harrowfen для Windows, Linux, macOS і Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Клієнт Harrowfen для Android: телефони, планшети, телевізори, автомагнітоли та пристрої Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Нативний клієнт Harrowfen для HarmonyOS NEXT: телефони, планшети та пристрої 2-в-1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Клієнт Quillmere для iPhone та iPad, орієнтований на сенсорне керування та зручний для контролерів</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Нативний клієнт Harrowfen для macOS із покращеною обробкою HDR, звуку, буфера обміну та введення</translation>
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
        <translation>Автомагнітола Android</translation>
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
        <translation>Розширений HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Розумний бітрейт</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Спільна робота на робочому столі</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Вібрація DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Точна синхронізація кадрів</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Вібрація від звуку</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Супер-меню</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Нативний дотик</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Нативне перо</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Віддалений мікрофон</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Прицілювання гіроскопом</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Інтерфейс для сенсорного керування</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Зручно з контролером</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Віджети під час трансляції</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Покращення зображення</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Об&apos;ємний звук</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Синхронізація буфера обміну</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Введення з низькою затримкою</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Підтримувані платформи</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Ключові можливості</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Офіційні посилання</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Про спільноту відкритого ПЗ Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>На основі технологій</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>для поєднання стримінгу з низькою затримкою, точної синхронізації та повноцінного HDR-зображення.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Об&apos;єднує</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>в єдиний тракт введення для ігор, творчості та віддаленого керування.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Поєднує</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>щоб розширити стримінг від розваг до творчості та співпраці.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Файли хоста готові в Провіднику.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Файли хоста не підключено в цьому сеансі.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Не вдалося відкрити файли хоста в Провіднику.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Функція зіставлення файлів недоступна</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Недійсний ідентифікатор елемента VFS зіставлення файлів: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файли хоста готові.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Файли хоста готові. Деякі великі або глибоко вкладені елементи пропущено.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Файли хоста готові в Провіднику. Деякі великі або глибоко вкладені елементи пропущено.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Файли хоста недоступні.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Не вдалося оновити локальний знімок файлів хоста.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Не вдалося створити локальний знімок файлів хоста.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Не вдалося скопіювати файли хоста.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Не вдалося записати локальний файл: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Вбудований переглядач файлів хоста в Corvantis поки що недоступний.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Файли хоста не можна підключити без активного сеансу з хостом.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Файли хоста не можна підключити: дерево віддалених файлів недоступне.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Немає доступного засобу підключення файлів хоста.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Клієнт протоколу зіставлення файлів недоступний</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Спільну папку не знайдено</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Віддалений елемент не знайдено</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Неможливо відкрити папку для читання</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Дескриптор читання не відкрито</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Неможливо прочитати папку</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Не вдалося відкрити теку з файлами хоста.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Відповідь про можливості не є коректним JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Бракує адреси хоста, порту HTTPS, сертифіката або UUID</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Час очікування даних про зіставлення файлів минув</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Відповідь про можливості зіставлення файлів завелика</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Сертифікат хоста для зіставлення файлів не збігається</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Переспрямування запиту можливостей зіставлення файлів не дозволені</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Запит можливостей завершився помилкою HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Перехід на WebSocket для зіставлення файлів відхилено: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Недійсний заголовок accept WebSocket для зіставлення файлів</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Відповідь на перехід на WebSocket для зіставлення файлів завелика</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Час очікування переходу на WebSocket для зіставлення файлів минув</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Функція зіставлення файлів недоступна: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Недійсна URL-адреса сеансу зіставлення файлів</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Час очікування TLS-з&apos;єднання для зіставлення файлів минув</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Не вдалося надіслати запит переходу на WebSocket для зіставлення файлів</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Сеанс WebSocket для зіставлення файлів не підключено</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Не вдалося надіслати повідомлення WebSocket для зіставлення файлів</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>RPC зіставлення файлів уже виконується</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>ID відповіді RPC зіставлення файлів не збігається із запитом</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Неочікувана відповідь RPC зіставлення файлів: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>RPC зіставлення файлів повернув помилку</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Непідтримувані прапорці кадру WebSocket</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Від хоста отримано маскований кадр WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Неочікуваний код операції WebSocket %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Неприпустима довжина кадру WebSocket</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Кадр WebSocket завеликий</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Неприпустимий керувальний кадр WebSocket</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Хост закрив WebSocket</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Повідомлення WebSocket завелике</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Неочікуваний текстовий кадр WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Неочікуваний кадр продовження WebSocket</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Текст WebSocket не є коректним UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Час очікування кадру WebSocket минув</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Не вдалося надіслати pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>Відповідь WebSocket не є коректним JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Неочікувана відповідь перевірки зіставлення файлів: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>На хості немає спільних папок. На хост-ПК клацніть папку правою кнопкою миші й надайте до неї доступ для Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Спільний доступ до файлів хоста ввімкнено, але він ще не готовий.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Спільний доступ до файлів хоста очікує токен сеансу. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Доступ не надано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Не вдалося перевірити спільний доступ до файлів хоста: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Файли хоста готові. У цьому сеансі спільні папки доступні лише для читання.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Не вдалося відкрити файли хоста.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Не вдалося підключитися до файлів хоста: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Не вдалося отримати список кореневої папки файлів хоста: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Не вдалося підготувати файли хоста.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файли хоста готові.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Цей хост не надає спільного доступу до файлів.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Екранна клавіатура</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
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
        <translation>Профіль яскравості HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Керує метаданими дисплея, які використовує віртуальний дисплей Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR активний</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Увімкніть HDR</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Як на хості</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Визначати дисплей клієнта автоматично</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Задати яскравість вручну</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Значення яскравості не надсилаються. Tolvane Duduveri використає свої типові налаштування.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR-дисплей визначається під час запуску трансляції. Автоматичне визначення наразі доступне лише у Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Використовуйте відкалібровані значення, якщо визначення дисплея недоступне або повідомляє неточні метадані.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Пікова яскравість</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>ніт</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Мінімальна яскравість</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Яскравість повного кадру</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Діапазон яскравості HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Перцептивна шкала PQ · перетягуйте маркери для налаштування. Положення показують рівні HDR-сигналу, а не фактичну яскравість екрана.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Білий SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Межа PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Повний кадр</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пік</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Вводьте значення в такому порядку: мінімальна ≤ повного кадру ≤ пікова яскравість.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR не підтримується</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Усі застосунки</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Стан ПК: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в мережі</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Вибрати IP підключення</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Розбудити ПК</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Перевірити мережу</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Перейменувати ПК</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Видалити ПК</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Докладно</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Як фон можна використовувати лише локальні зображення</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Вибраний файл зображення недоступний</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Непідтримуваний формат зображення</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Не вдалося декодувати вибране зображення</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Недійсна URL-адреса фонового зображення</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Фонове зображення більше за 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Сервер фонів повернув порожню відповідь</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Не вдалося завантажити фонове зображення. Спробуйте інше зображення.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Не вдалося декодувати фонове зображення</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Фонове зображення більше недоступне. Оновіть його та спробуйте знову.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Не вдалося створити папку для експорту фону</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Не вдалося записати файл</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматично (рекомендовано)</translation>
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
        <translation>Відеокодек</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Налаштування звуку</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Конфігурація звуку</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Об&apos;ємний звук 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Об&apos;ємний звук 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Об&apos;ємний звук 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Вимикати звук динаміків хост-ПК під час трансляції</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Щоб налаштування набуло чинності, перезапустіть поточну гру</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Вимикати звук трансляції, коли вікно Corvantis неактивне</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Вимикає звук Corvantis, коли ви виходите з трансляції через Alt+Tab або клацаєте інше вікно.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Увімкнути трансляцію мікрофона (тест)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Режим комбінування екранів</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Керування дисплеєм Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Налаштування хоста</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Оптимізувати налаштування гри для трансляції</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Завершувати застосунок на хост-ПК після закінчення трансляції</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Після закінчення трансляції трансльований застосунок чи гру буде закрито. Увесь незбережений прогрес буде втрачено!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Виберіть фонове зображення</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Зображення (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Режим вікна</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Виберіть, як Corvantis відкривається під час запуску.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>У вікні</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Розгорнуто</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Запам&apos;ятовувати положення й розмір вікна</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Відновлювати попередні положення й розмір вікна під час наступного запуску Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фонове зображення</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Виберіть фон для списку комп&apos;ютерів і спільних сторінок програми.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Джерело фону</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Виберіть фотографії, аніме, власний API, локальне зображення або відсутність фону.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Фотографії (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Аніме (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Власний API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Локальне зображення</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Без фону</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Непрозорість затемнення фону</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Налаштуйте непрозорість темного шару поверх фонових зображень. 0% залишає зображення чистим; 100% робить його повністю темним.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API фонових зображень</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Введіть API зображень або пряму URL-адресу зображення. Порожнє поле повертає «Фотографії».</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Локальне фонове зображення</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Виберіть зображення JPG, PNG, WebP або BMP. Також можна перетягнути одне зображення на список комп&apos;ютерів, щоб замінити фон.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Відновити типовий фон</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Очистити власний API та локальне зображення й повернутися до «Фотографій».</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Відновити типовий</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Сповіщення та інтеграції</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Попереджати про якість з&apos;єднання</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Попереджати про налаштування</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Інтеграція з Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Показує у статусі Discord назву трансльованої гри.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Не вимикати дисплей під час трансляції</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Не дає ввімкнутися заставці чи дисплею перейти в режим сну під час трансляції.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Автоматично перевіряти оновлення</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Перевіряти наявність нових версій Corvantis під час запуску.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Оптимізувати мишу для віддаленого робочого столу, а не для ігор</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Дає змогу плавно керувати мишею без захоплення курсора клієнта. Ідеально для віддаленого робочого столу, але не працює в більшості ігор.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Під час трансляції перемикається поєднанням Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ПРИМІТКА: через помилку в GeForce Experience цей параметр може працювати неправильно, якщо хост-ПК має кілька моніторів.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Показувати локальний курсор</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Робить курсор миші клієнта видимим у трансляції.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Під час трансляції перемикається поєднанням Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Поміняти місцями ліву й праву кнопки миші</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Поміняти місцями клавіші Alt і Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Зворотний напрямок прокручування</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Перехоплювати системні поєднання клавіш</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Перехоплює під час трансляції системні поєднання клавіш, як-от Alt+Tab, які зазвичай обробляє ОС клієнта.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>ПРИМІТКА: деякі поєднання, як-от Ctrl+Alt+Del у Windows, не може перехопити жоден застосунок, зокрема Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Режим перехоплення</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Виберіть, коли перехоплюються системні поєднання клавіш.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>у повноекранному режимі</translation>
    </message>
    <message>
        <source>always</source>
        <translation>завжди</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Сенсорне введення</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Використовувати сенсорний екран як віртуальний трекпад</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Якщо ввімкнено, сенсорний екран працює як трекпад. Якщо вимкнено, сенсорний екран безпосередньо керує вказівником миші.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Використовувати високоточну сенсорну панель, якщо доступно</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Передає нативні мультисенсорні дотики трекпада сумісним хостам Duduveri. Непідтримувані пристрої та хости використовують введення вказівником. Зміни застосовуються до наступної трансляції.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Вібрація DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Передає оригінальний PCM-сигнал на канали 3 і 4 DualSense, підключеного через USB. Кінцева точка перевіряється перед підключенням. Зміни застосовуються до наступної трансляції.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Отримує стиснений проаналізований сигнал вібрації та відтворює його вібромоторами підключеного контролера. Зміни застосовуються до наступної трансляції.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Фізичний DualSense (нативна HD-вібрація)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Емуляція DualSense (аналіз вібрації)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Налаштування геймпада</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Поміняти місцями кнопки A/B і X/Y геймпада</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Перемикає геймпади на розкладку кнопок у стилі Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Мертва зона стіка</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Ігнорує відхилення стіка, менші за цей відсоток, наприклад для компенсації дрейфу. За 0% введення стіка передається без змін.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Геймпад №1 завжди підключений</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Один геймпад завжди залишається підключеним до хоста, навіть якщо до цього ПК геймпади насправді не підключено.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Вмикайте цей параметр, лише якщо трансльована гра не підтримує підключення геймпадів після запуску.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Керування мишею з геймпада утриманням кнопки «%1»</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Поки параметр вимкнено, утримання %1 відкриває меню оверлея.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Обробляти введення з геймпада, коли Corvantis у фоні</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Дає змогу Corvantis отримувати введення з геймпада, навіть якщо його вікно не у фокусі</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Комбінація виходу на геймпаді</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Типово)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Виберіть поєднання кнопок для виходу з трансляції. Використовуйте альтернативи, якщо типове не працює на вашому пристрої.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Обробка відео</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Відеодекодер</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Лише програмне декодування</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Лише апаратне декодування</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Рендерер</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Увімкнути YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Добре підходить для трансляції робочого столу та ігор із великою кількістю тексту, але не рекомендується для динамічних ігор.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Автоматично шукати ПК у локальній мережі (рекомендовано)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Автоматично виявляти заблоковані з&apos;єднання (рекомендовано)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Показувати статистику продуктивності під час трансляції</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Показує відомості про продуктивність трансляції в реальному часі.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Перемкнути її під час трансляції можна будь-коли за допомогою %1 або %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Оверлей продуктивності не підтримується на Steam Link і Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Положення меню оверлея</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Коли геймпад підключено, утримання %1 також відкриває меню, якщо тут не вибрано «Вимкнено» (миша з геймпада має бути вимкнена).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Верхній край</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Правий край</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Лівий край</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Плаваюча кнопка (типово)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Відсутній пристрій захоплення звуку. Перевстановлення GeForce Experience має усунути цю помилку.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Немає клавіатури? Натисніть %1, щоб відкрити екранну клавіатуру.</translation>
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
        <translation>Швидкі дії</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Положення меню</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Файли хоста</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB-пристрої</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Активувати пристрій</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Миша з геймпада</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднатися</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Вийти з Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Режим миші</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Показати/сховати курсор</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Звільнити мишу</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Вставити з буфера</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Утримувати вказівник у вікні</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Верхній край</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Правий край</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Лівий край</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Плаваюча кнопка</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Пристроїв не знайдено</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Підключення — виберіть, щоб скасувати</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Підключено — виберіть, щоб звільнити</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Звільнення</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Виберіть, щоб активувати</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибір</translation>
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
        <translation>Не вдалося зберегти ідентифікатор клієнта в %1; сполучення не виконується</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Не вдалося зберегти список хостів у %1: файл недоступний для запису; сполучення не виконується</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Сполучення з %1 виконано, але список хостів не вдалося зберегти в %2; клієнт не знатиме про це сполучення</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Комп&apos;ютери</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Не вдалося підключитися до вказаного ПК.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Інтернет-з&apos;єднання цього ПК блокує Corvantis. Трансляція через Інтернет у цій мережі може не працювати.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися про можливі рішення.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Не вдалося відкрити список застосунків %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Для %1 немає доступних IP-адрес підключення.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Виберіть IP-адресу для підключення до %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Версія GeForce Experience на %1 не підтримується цією збіркою Corvantis. Оновіть Corvantis, щоб транслювати з %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Немає комп&apos;ютерів</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Автоматичний пошук ПК вимкнено. Додайте ПК вручну.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Пошук сумісних хостів у локальній мережі...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Автоматичний пошук ПК тут недоступний. Додайте ПК за адресою кнопкою «Додати ПК» (+) угорі праворуч.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Введіть %1 на хост-ПК. Це вікно закриється після завершення сполучення.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Якщо на хост-ПК працює Duduveri, відкрийте вебінтерфейс Duduveri, щоб ввести PIN-код.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Видалити «%1»?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Не вдалося перевірити мережу: жоден із серверів перевірки з&apos;єднання Corvantis недоступний із цього ПК. Перевірте підключення до Інтернету або спробуйте пізніше.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Схоже, ця мережа не блокує Corvantis. Якщо проблеми з підключенням залишаються, перевірте налаштування брандмауера ПК.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Якщо ви намагаєтеся транслювати через Інтернет, установіть на ігровий ПК Corvantis Internet Hosting Tool і запустіть Internet Streaming Tester, що входить до нього, щоб перевірити інтернет-з&apos;єднання ігрового ПК.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Схоже, поточне мережеве з&apos;єднання вашого ПК блокує Corvantis. Трансляція через Інтернет у цій мережі може не працювати.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Заблоковано такі мережеві порти:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis перевіряє мережеве з&apos;єднання, щоб визначити, чи не заблоковано потрібні порти.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Це може тривати кілька секунд…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Введіть нове ім&apos;я для цього ПК:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Не вдалося змінити IP підключення для %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Фотографії відновлено.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Не вдалося завантажити локальний фон. Фотографії відновлено.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Перетягуйте по одному локальному зображенню.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Відпустіть, щоб установити шпалери</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Зберегти шпалери</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Оновити шпалери</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Зачекайте щонайменше 10 секунд між оновленнями.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Виберіть місце збереження</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Зображення (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Зображення Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Зображення збережено: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Помилка збереження: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Результат збереження</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Не вдалося додати %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>його відповідь не вдалося розпізнати як хост</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>він не надіслав унікальний ID, тож його не можна відрізнити від інших хостів</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-код із ПК не збігся. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Не можна виконати сполучення, поки на хост-ПК триває попередній сеанс. Завершіть запущені ігри або перезавантажте хост-ПК, потім повторіть сполучення.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Сполучення не вдалося. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Інша спроба сполучення вже триває.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience повернув помилку: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Поточну гру було запущено не з цього ПК. Завершіть гру на хост-ПК вручну або скористайтеся пристроєм, з якого її було запущено.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Зовнішній браузер недоступний.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Перевірка середовища…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Модуль ядра USB/IP не завантажено. Corvantis завантажить його автоматично, коли ви надасте доступ до пристрою.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Драйвер USB не запущено. Запустіть VBoxUSBMon від імені адміністратора або перезавантажте Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Не вдалося перевірити вбудовану службу спільного доступу до USB. Перевстановіть Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Не вдалося перевірити середовище спільного доступу до USB. Перевірте встановлення usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Не вдалося перевірити службу та драйвер USB. Перевірте встановлення usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Готово</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Служба працює</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Установлено (v%1). Демон usbipd не запущено; Corvantis запустить його, коли ви надасте доступ до пристрою.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Установлено (v%1). Службу usbipd не запущено.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Вбудована служба спільного доступу до USB відсутня. Перевстановіть Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Не встановлено. Для спільного доступу до USB-пристроїв потрібен інструмент usbip. Установіть пакет USB/IP вашого дистрибутива (usbip-utils або linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Не встановлено. Для спільного доступу до USB-пристроїв потрібен usbipd-win.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Переспрямування USB-пристроїв</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Надавайте хосту трансляції доступ до локальних геймпадів та іншої периферії. Переспрямування підтверджується для кожного пристрою під час трансляції й може бути зупинене будь-коли.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Увімкнути переспрямування USB-пристроїв</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Якщо вимкнено, трансляція не шукає й не запускає службу переспрямування USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Служба спільного доступу до USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Установити / виправити</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Спільні пристрої</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Виберіть пристрої, які можна переспрямовувати на хост трансляції. Під час спільного доступу пристрій перестає бути доступним на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Керувати пристроями…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Доступність пристроїв</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Пристрої, якими керує сама macOS, — клавіатури, миші, накопичувачі та камери — позначено як «Використовується macOS», і їх не можна надати у спільний доступ без прав адміністратора.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Поки пристрій у спільному доступі, ним керує драйвер USB/IP, і на цьому комп&apos;ютері він не працює, доки ви його не звільните. Під час першого надання доступу запитується підтвердження адміністратора; дозвіл запам&apos;ятовується на кілька хвилин.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Голосове введення</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Звук мікрофона не передається через переспрямування USB. Для голосу використовуйте функцію мікрофона під час трансляції.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Для переспрямування USB потрібна Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Не вдалося отримати фонове зображення. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Час завантаження фону минув</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Недійсний ланцюжок переспрямувань Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Недійсне або завелике зображення Pipw</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Зображення Pipw перевищує межу 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Недійсне переспрямування Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>API Pipw не повернув переспрямування на зображення</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Зображення Pipw недоступне</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Це фонове зображення недоступне. Спробуйте інше зображення.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Оновлення із застосунку не підтримується для цього встановлення.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Оновлення вже виконується.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Недійсна URL-адреса оновлення.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Пакет оновлення для цього випуску не знайдено.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Пакет оновлення містить недійсні відомості про цілісність.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Поточна папка Corvantis недоступна для запису. Перемістіть Corvantis у доступне для запису місце, запустіть його з достатніми правами або завантажте й установіть оновлення вручну.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Не вдалося створити тимчасову папку для оновлення.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Не вдалося створити пакет оновлення на диску.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Завантаження оновлення...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Недостатньо вільного місця на диску для оновлення. Потрібно близько %1 МБ.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Не вдалося визначити вільне місце на диску для оновлення.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Помилка під час запису пакета оновлення на диск.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Завантаження оновлення... %1 МБ</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Завантаження оновлення... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Не вдалося завантажити оновлення: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Перевірка оновлення...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Не вдалося підготувати інсталятор оновлення.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Не вдалося запустити програму оновлення.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Установлення оновлення й перезапуск Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Не вдалося перевірити завантажений пакет оновлення.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Завантажений пакет оновлення не пройшов перевірку цілісності.</translation>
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
        <translation>Завершення %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Як на хості</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Використовувати налаштування хоста Duduveri без перевизначення.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Без дій</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Надіслати режим без дій і зберегти поточну конфігурацію дисплеїв.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Режим активації</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Активувати вибраний дисплей для трансляції.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Основний режим трансляції</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Активувати вибраний дисплей і зробити його основним.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Додатковий режим трансляції</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Залишити поточний основний дисплей і використовувати вибраний як додатковий.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Режим ексклюзивного дисплея</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Використовувати лише вибраний дисплей і вимкнути інші.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Вибрати IP підключення</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Тип: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Увага: цю адресу ще не перевірено опитуванням.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>«Авто» використовує типовий вибір адреси з автоматичним перемиканням. Вибір конкретної IP-адреси закріплює підключення за цією адресою.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Хост перестав відповідати (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Переконайтеся, що його ввімкнено й підключено до мережі, потім знову почніть трансляцію.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Повільне з&apos;єднання з ПК
Зменште бітрейт</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Погане з&apos;єднання з ПК</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Версія GeForce Experience на %1 не підтримується цією збіркою Corvantis. Оновіть Corvantis, щоб транслювати з %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Вибраний режим миші для віддаленого робочого столу може спричиняти проблеми в іграх.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Примусове програмне декодування може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки вибрано AV1 без підтримки GPU. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ПЗ хоста або GPU не підтримує кодування AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки вибрано HEVC без підтримки GPU. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Хост-ПК не підтримує кодування HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки вибрано H.264 без підтримки GPU. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Хост-ПК і клієнтський ПК не мають спільних відеокодеків. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU клієнта не підтримує декодування H.264. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR не підтримується з кодеком H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Хост-ПК не підтримує трансляцію HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки вибрано HDR без підтримки GPU. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU цього ПК не підтримує декодування AV1 Main10 для трансляції HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU цього ПК не підтримує декодування HEVC Main10 для трансляції HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU цього ПК не підтримує 10-бітне декодування HEVC або AV1 для трансляції HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Хост-ПК і клієнтський ПК не мають спільних відеокодеків HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Хост-ПК не підтримує трансляцію YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Хост-ПК не підтримує трансляцію YUV 4:4:4 з вибраним відеокодеком.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Використовується програмне декодування, оскільки вибрано YUV 4:4:4 без підтримки GPU. Це може погіршити продуктивність трансляції.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU цього ПК не підтримує декодування YUV 4:4:4 для вибраного відеокодека.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Для трансляції в 4K потрібен GeForce Experience 3.0 або новіший.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Вибрана конфігурація об&apos;ємного звуку не підтримується поточним аудіопристроєм.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Не вдалося відкрити аудіопристрій. Звук у цьому сеансі буде недоступний.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Для підключеного геймпада немає розкладки, і його не можна використовувати. Рішення див. у довідці Corvantis.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU хост-ПК не підтримує трансляцію відео з роздільною здатністю понад 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Кодек H.264 не підтримує роздільну здатність відео понад 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Вибраний кодек несумісний із примусовим апаратним декодуванням. GPU цього ПК не підтримує декодування вибраного кодека.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Примусове апаратне декодування неможливе: GPU цього ПК не підтримує апаратне декодування.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Вибрано вібрацію фізичного DualSense, але активну чотириканальну аудіокінцеву точку DualSense через USB поки не знайдено. Corvantis продовжить перевірку під час цієї трансляції.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Бітрейт: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Хост повернув помилку: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Перевірка спільного доступу до файлів хоста...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Спільний доступ до файлів хоста недоступний.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Підготовка файлів хоста...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Спільний доступ до файлів хоста недоступний. Повторна спроба...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Повторна спроба...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Підготовка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Не вдалося відкрити файли хоста.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Файли хоста готові.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Файли хоста готові, але папка не відкрилася. Перевірте %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Не вдалося ініціалізувати відеодекодер. Перевірте налаштування трансляції та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>З&apos;єднання перервано. Повторне підключення... (%1 с)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Підключено знову</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Хост-ПК повідомив про критичну помилку кодування відео.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Спробуйте вимкнути режим HDR, змінити роздільну здатність трансляції або роздільну здатність дисплея хост-ПК.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Під час запуску трансляції на хост-ПК сталася помилка.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Переконайтеся, що на хост-ПК не відкрито вміст, захищений DRM. Також можна спробувати перезавантажити хост-ПК.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Мережеве з&apos;єднання працює погано. Зменште бітрейт відео в налаштуваннях або скористайтеся швидшим з&apos;єднанням.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Від хоста не отримано відео.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Перевірте правила брандмауера й переадресації для портів: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>З&apos;єднання розірвано</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Код помилки: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-пристрій</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Немає пристроїв зі спільним доступом</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Доступно: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Інший USB-пристрій уже переспрямовується.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Цей USB-пристрій не можна переспрямувати.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Переспрямування USB для цього хоста недоступне.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Перевірка підтримки переспрямування USB на хості</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Оновіть Duduveri, щоб використовувати автоматичне налаштування переспрямування USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Увімкніть переспрямування USB у налаштуваннях Duduveri й перезапустіть хост.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Переспрямування USB на хості недоступне. Перевірте його драйвер і налаштування.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Не вдалося перевірити переспрямування USB на хості. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB-тунель підключено. Перевірте доступність пристрою на хості.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Звільнення</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 більше не запущено на хості.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Запустіть його знову зі списку застосунків хоста, щоб продовжити трансляцію.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Оновлення файлів хоста...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Вимкнено для цієї трансляції</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Мікрофон вимкнено для цієї трансляції. Увімкніть «Увімкнути трансляцію мікрофона» у налаштуваннях і почніть трансляцію знову.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Не вдалося ввімкнути мікрофон.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Файл налаштувань %1: %2. Зберегти копію файлу перед перезаписом не вдалося.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Файл налаштувань %1: %2. Копію файлу в попередньому вигляді збережено як %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>містить сертифікат або ключ клієнта, які неможливо прочитати</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>обривається посеред списку хостів</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>не вдалося прочитати повністю</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>містив хост «%1» без uuid, з яким не можна зіставити жоден хост; його пропущено, виконайте сполучення з цим хостом повторно</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>містив другий хост з uuid %1; його пропущено</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>містив сертифікат хоста «%1», який неможливо прочитати; виконайте сполучення з цим хостом повторно</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>не вдалося розібрати</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>містив пошкоджену резервну копію списку хостів, у якій зник сертифікат хоста «%1»; його збережено зі списку</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Налаштування дисплея</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Налаштування звуку</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Налаштування хоста</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Налаштування введення</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Налаштування геймпада</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Периферія</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Сумісність і діагностика</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Інтерфейс</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Екосистема Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Відновлення %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Запуск %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Не вдалося запустити %1: помилка %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Перевірте правила брандмауера та переадресації для портів: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Інтернет-з&apos;єднання цього ПК блокує Corvantis. Трансляція через Інтернет у цій мережі може не працювати.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Порада:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Натисніть %1, щоб від&apos;єднатися від сеансу</translation>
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
        <translation>Для переспрямування USB потрібна Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Конфігурація USB-тунелю неповна.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB-тунель уже запущено.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Виконайте сполучення з цим хостом, перш ніж переспрямовувати USB-пристрої.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Сертифікат хоста відхилено: неочікуваний сертифікат</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Сертифікат хоста відхилено: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Хост надіслав неприпустиму відповідь USB-тунелю.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Хосту не вдалося запустити переспрямування USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Хосту не вдалося запустити переспрямування USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB-тунель закрився до того, як з&apos;єднання було готове.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Не вдалося підключитися до локальної служби USB: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>З&apos;єднання з хостом втрачено: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Час очікування підключення USB-тунелю минув.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win не встановлено.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Помилка usbipd state (код %1). Потрібен usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Не вдалося розібрати вивід usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Не вдалося запустити usbipd. Потрібен usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Спільний доступ запитано. Оновлення списку пристроїв…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Запитано припинення спільного доступу. Оновлення списку пристроїв…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Підвищення прав скасовано або воно не вдалося.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Спільний доступ до USB-пристроїв</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Пристрій змінився — звільніть його й надайте доступ знову</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Використовується macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не підключено</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не підтримується</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Використовується</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Доступ надано</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Доступ не надано</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Під час трансляції відкрийте «USB-пристрої» в оверлеї та виберіть цей пристрій, щоб увімкнути переспрямування.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Якщо доступ буде надано, відкрийте «USB-пристрої» в оверлеї та виберіть цей пристрій, щоб увімкнути переспрямування.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Пристроєм у спільному доступі керує служба переспрямування, і на цьому комп&apos;ютері він стає недоступним.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Щоб повернути пристрій під час трансляції, звільніть його в меню «USB-пристрої» оверлея або завершіть трансляцію. Corvantis запам&apos;ятовує спільний доступ, і підтвердження адміністратора не потрібне.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Припиніть спільний доступ, щоб повернути пристрій на цей комп&apos;ютер. Спільний доступ забирає пристрій і запитує підтвердження адміністратора; дозвіл запам&apos;ятовується на кілька хвилин.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Припиніть спільний доступ, щоб повернути пристрій. Для спільного доступу потрібне підтвердження адміністратора, один раз для кожного пристрою.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB-пристроїв не знайдено.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-пристрій</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Припинити доступ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Надати доступ</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Службу usbipd не запущено. Запустіть службу й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Драйвер переспрямування USB не запущено. Запустіть VBoxUSBMon від імені адміністратора або перезавантажте Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Не вдалося перевірити локальну службу та драйвер USB. Перевірте встановлення usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Приєднуйтеся до чату спільноти</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Додати ПК вручну</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Доступне оновлення Corvantis: версія %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Підготовка оновлення...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP підключення</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Налаштування дисплея</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Ця версія Corvantis не оптимізована для вашого ПК. Для найкращої продуктивності трансляції завантажте версію Corvantis «%1».</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis не виявив робочого відеодекодера з апаратним прискоренням. У цій конфігурації продуктивність трансляції може значно погіршитися.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися, як розв&apos;язати цю проблему.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Апаратне прискорення не працює в XWayland. Продовження роботи в XWayland може погіршити продуктивність трансляції. Спробуйте запустити з QT_QPA_PLATFORM=wayland або перейдіть на X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися більше.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis виявив геймпади без розкладки:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Натисніть кнопку «Довідка», щоб дізнатися, як налаштувати розкладку геймпадів.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вийти з програми?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Введіть IP-адресу хост-ПК:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Немає власного хост-ПК?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1 здає в оренду хмарні хости, готові до трансляції.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
</context>
</TS>
