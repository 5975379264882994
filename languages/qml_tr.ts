<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Güncellemeler denetleniyor...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Güncellemeler denetlenemedi.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Güncelleme mevcut: Sürüm %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>En son sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Harrowfen Açık Kaynak Topluluğu</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Harrowfen geniş bir kullanıcı topluluğunu bir araya getirdi ve birçoğuyla derinlemesine bir diyalog sürdürdü. Gerçek kullanımdan gelen bu geniş geri bildirimin rehberliğinde topluluk, ağ ve akış konusunda sistematik bir anlayış ile video, ses, dokunma, oyun kumandaları, ağ ve çoklu cihaz kullanımını kapsayan, sürekli geliştirilen eksiksiz bir çözüm oluşturdu. Ekosistem masaüstü bilgisayarları, Android ve Windows el konsollarını, televizyonları ve TV kutularını, projektörleri, VR cihazlarını ve daha fazlasını kapsar; oyun, medya, içerik üretimi ve uzaktan iş birliği için daha zarif ve ödünsüz bir akış deneyimi hedefler.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Video kanalı</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Sohbet grubu</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Sorun bildir</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Yasal uyarı</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lisans sözleşmesi</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Üçüncü taraf bildirimi</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Bu ürün LGPLv3 ile lisanslanan usbipkit (%1) kullanır.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Tolvane Duduveri, Harrowfen ekosisteminin temel akış sunucusudur ve kontrol edilen cihaza kurulur. Harrowfen istemcilerini çok çeşitli cihazlarla bağlayarak oyun, içerik üretimi, medya, uzaktan kontrol ve daha fazlası için daha güçlü akış olanakları sunar.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Şimdi ziyaret et</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Görüntü ve Akış</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Özgün Yakalama Teknolojisi</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Geliştirilmiş WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Geliştirilmiş AMD Kodlama</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Dilimli Kodlama</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Düşük Gecikme Modu</translation>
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
        <translation>Giriş ve Etkileşim</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Yerel Dokunma</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Yerel Kalem</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Hassas Dokunmatik Yüzey</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Sanal Fare</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>DualSense Kumanda</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>HD Titreşim</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Süper Menü</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Ses ve İş Birliği</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Sürükleyici Ses</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Ses Tabanlı Titreşim</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Uzak Mikrofon</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Pano Eşitleme</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Klasör Paylaşımı</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>İstemciler</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>İstemci uygulamaları, akış sunucusunun denetleyicisi olarak çalışır.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Dost bağlantılar</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Mobil giriş, kumanda desteği ve arayüz özelliklerine farklı bir yaklaşım getiren, topluluk tarafından geliştirilmiş bir Android istemcisi.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>HarmonyOS NEXT için geliştirilen ilk Corvantis istemcisi; Corvantis&apos;i HarmonyOS&apos;a ilk taşıyan istemcidir ve Harrowfen ekosistemiyle uyumludur.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Aynı yerel ağda olmadıklarında Corvantis istemcilerini genel İnternet üzerinden Duduveri sunucularına bağlayan bir sanal ağ aracı.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Kullanılabilir harici tarayıcı yok.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Yerel ağ</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Uzak ağ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle girilen</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>IPv6 ağı</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Diğer ağ</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Otomatik (varsayılan)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Yedekli otomatik seçim</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Doğrudan Başlat</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Oyuna Devam Et</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Oyunu Başlat</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Oyunu Kapat</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Doğrudan Başlat</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Ana bilgisayar seçildiğinde uygulama seçim ızgarasını atlayarak bu uygulamayı hemen başlatır.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Oyunu Gizle</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Bu oyunu uygulama ızgarasından gizler. Gizli oyunlara erişmek için ana bilgisayara sağ tıklayıp %1 öğesini seçin.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Oyuna Devam Et</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Oyunu Kapat</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Uygulama Yok</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Bu bilgisayarda hiç uygulama yok gibi görünüyor ya da bazı uygulamalar gizli</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Bu bilgisayara bağlanmak için IP adresini seçin:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 uygulamasını kapatmak istediğinizden emin misiniz? Kaydedilmemiş tüm ilerleme kaybolacak.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekran Ayarları</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Ekran seçin:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>VDD Ekranı</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Ekran Birleştirme Modu:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Arka plan yok</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Bir arka plan stili seçin</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Bilgisayar listesinde gösterilen rastgele arka planların stilini seçin. Bunu istediğiniz zaman Yazılım Ayarları&apos;ndan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Sonra karar ver</translation>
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
        <translation>Bilgisayarınız veya ağ bağlantınız için çok yüksek değerler gecikmeye, takılmalara veya hatalara yol açabilir.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Çözünürlük ve FPS</translation>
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
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Yerel (Çentik Hariç)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Özel çözünürlükler GeForce Experience tarafından resmi olarak desteklenmez, bu nedenle ana bilgisayarınızın ekran çözünürlüğünü ayarlamaz. Oyun içindeyken bunu elle ayarlamanız gerekir.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>İstemciniz veya ana bilgisayarınız tarafından desteklenmeyen çözünürlükler akış hatalarına neden olabilir.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Özel bir çözünürlük girin:</translation>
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
        <translation>Özel (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Özel bir kare hızı girin:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Ağ ve kararlılık</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Bu ayarlar bir sonraki akışta geçerli olur. Bit hızı ayarı ve paket kaybı koruması birbirinden bağımsız kullanılabilir.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Bit hızını otomatik ayarla (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Uyumlu bir Duduveri ana bilgisayarının, ağ yoğun olduğunda video bit hızını aşağıdaki sınıra kadar düşürmesine izin verir.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Video bit hızı sınırı</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video bit hızı</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>ABR&apos;nin seçebileceği en yüksek video bit hızı. FEC ek bant genişliği kullanır.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Yavaş bağlantılarda bit hızını düşürün. Görüntü kalitesini artırmak için bit hızını yükseltin.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Önerilen bit hızı çözünürlüğe ve kare hızına göre değişir. Bir değer girerseniz sabit kalır.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Seçtiğiniz değer, çözünürlük veya kare hızı değiştiğinde korunur.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Önerilen bit hızını kullan (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Paket kaybı koruması (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Ana bilgisayarın FEC ayarlarını kullanır. Uyumlu bir ana bilgisayar gerektirir; aksi halde onun varsayılan davranışı kullanılır.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Uyumlu bir ana bilgisayardan yedekliliği ağ geri bildirimine göre seçmesini ister. Aksi halde onun varsayılan davranışı kullanılır.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Sabit yüzdeniz ana bilgisayarın FEC ayarlarından önceliklidir. %0 FEC&apos;i devre dışı bırakır; daha yüksek değerler video verisine oranla daha fazla bant genişliği ekler. Uyumlu bir ana bilgisayar gerektirir.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Ana bilgisayar varsayılanı</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Sabit FEC yüzdesi</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>İyileştirmeler</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Video Yapay Zekâ İyileştirme (GPU desteklemiyor)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Video Yapay Zekâ İyileştirme (Deneysel)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Video Yapay Zekâ İyileştirme</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>GPU&apos;nun yapay zekâ iyileştirme özelliklerini kullanarak video kalitesini artırır.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Bu özellik akış içeriğini etkili biçimde ölçekler, sıkıştırma bozulmalarını azaltır ve netliğini artırır.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Not:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Varsa, GPU sürücü yapılandırmanızda uygun ayarların (ör. RTX Video iyileştirme) etkin olduğundan emin olun.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>HDR işleme, kullanılan GPU&apos;ya bağlı olarak çeşitli sorunlar gösteriyor; üzerinde çalışıyoruz, ancak şimdilik HDR dışı modu kullanmanızı öneririz.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Bu özelliğin pil gücüyle çalışan dizüstü bilgisayarlarda kullanılmasının pili önemli ölçüde tüketebileceğini unutmayın.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Akış Çözünürlüğü Ölçeği</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Akışı seçilen çözünürlüğün altında işler ve istemcide büyütür.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Uzak bağlantı için değerler</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>İnternet üzerinden akış yapılırken yukarıdaki değerler yerine kullanılır.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Uzak Çözünürlük</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Uzak Kare Hızı</translation>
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
        <translation>%1 eşleştirildiğinden beri kimliği değişti: yeniden kurulmuş ya da adresinde başka bir bilgisayar yanıt veriyor. Yeniden eşleştirmek yeni kimliğine güvenecektir.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>%1 bilgisayarı eşleştirilmemiş. Oyun listesini almadan önce eşleştirmek için lütfen Corvantis&apos;i açın.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Bilgisayara bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Eşleştiriliyor... Lütfen %2 üzerinde &apos;%1&apos; girin.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Eşleştirme başarıyla tamamlandı</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 zaten eşleştirilmiş</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 ile bağlantı kurulamadı</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>%1 bilgisayarı eşleştirilmemiş. Akıştan önce eşleştirmek için lütfen Corvantis&apos;i açın.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 ile bağlantı kurulamadı</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Uygulama kapatılamadı, neden: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Bilgisayara bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Uygulama kapatılıyor...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>%1 bilgisayarı eşleştirilmemiş. Akıştan önce eşleştirmek için lütfen Corvantis&apos;i açın.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 ile bağlantı kurulamadı</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Uygulama kapatılamadı, neden: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>%1 uygulaması bulunamadı</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Bilgisayara bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Uygulama listesi yükleniyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 uygulamasını kapatmak istediğinizden emin misiniz? Kaydedilmemiş tüm ilerleme kaybolacak.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Açık Kaynak ve Uyumluluk Bildirimi</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Açık kaynağın kolay olmadığını biliyoruz. Her özellik, her test, her yanıt ve her bakım güncellemesi gerçek insanların zamanına ve emeğine mal olur. Harrowfen, her kullanıcının kaynak koduna erişebilmesi, yazılımı anlayabilmesi, onu özgürce değiştirebilmesi ve bu özgürlükleri başkalarına aktarabilmesi için GPLv3&apos;ü izler.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Özgürlük ve Sorumluluk</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Orijinal telif hakkı ve lisans bildirimlerini koruyun.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Neyi değiştirdiğinizi açıkça belirtin.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Değiştirilmiş veya ikili sürümleri dağıtırken GPLv3&apos;ün gerektirdiği şekilde ilgili kaynak kodunu sağlayın.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Sonraki kullanıcıların kullanımını, incelemesini, değiştirmesini veya yeniden dağıtmasını kısıtlayan ek koşullar koymayın.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>İhlalleri Desteklemeyeceğiz</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>GPL&apos;yi ihlal ettiği doğrulanan ve dağıtıcıları ihlali düzeltmeyi reddeden yazılımlar için Harrowfen özel uyumluluk çalışması, öneri, tanıtım veya paketleme sağlamayacaktır.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Bu bir çatışma yaratmakla ilgili değil. Katkıda bulunanların emeğini ve her kullanıcının kaynak koduna erişme, onu inceleme ve değiştirme hakkını korur.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Bir projenin yetkilendirmesi, kaynak kodunun erişilebilirliği veya lisans durumu henüz doğrulanamıyorsa topluluk temkinli kalır ve geliştiricilerinden gelecek açıklamaları memnuniyetle karşılar. Kanıt olmadan hiçbir projeyi ihlalci olarak nitelendirmeyiz.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Topluluk Sözleşmesi</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Harrowfen topluluk alanlarında bu yazılımı yasa dışı faaliyetler, oyunlarda hile, hile geliştirme veya dağıtma ya da başkalarının haklarını ihlal eden davranışlar için kullanmak yasaktır ve topluluk desteği almaz.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Açık kaynak lisanslarına ve orijinal yazarların telif haklarına saygı gösterin.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Çözülmemiş lisans ihlalleri olduğu doğrulanan yazılımları toplulukta tanıtmayın.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Yazılım paylaşırken mümkün olduğunca proje kaynağını ve lisans bilgilerini ekleyin.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Gerçekten özgür ve açık kaynaklı alternatifleri kullanın, geliştirin ve bunlara katkıda bulunun.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Bir programın lisans durumu belirsizse, tanıtmadan önce topluluğa danışın.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Son Bir Not</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Yazılım özgürlüğü kendi kendine ayakta kalmaz. Her geliştiricinin kararlılığı ve her kullanıcının ona saygı gösterip onu koruma tercihiyle yaşar. Açık kaynak topluluğunun özgür, şeffaf ve misafirperver kalmasına yardım ettiğiniz ve onu inşa eden insanlara saygı gösterdiğiniz için teşekkür ederiz.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Harrowfen Açık Kaynak Topluluğu Yöneticileri</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>&quot;%1&quot; bir ana bilgisayar adresi değil.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Eşleştirme başarısız oldu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Ana bilgisayar artık bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Eşleştirildi</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Eşleştirilmedi</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Bildirilmedi</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Ad: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Durum: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Etkin adres: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Eşleştirme adı: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Yerel adres: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Uzak adres: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 adresi: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Elle girilen adres: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC adresi: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Eşleştirme durumu: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Çalışan oyun kimliği: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS bağlantı noktası: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonRow</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Ekran modu</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Tam ekran genellikle en iyi performansı sağlar, ancak kenarlıksız pencere macOS Spaces, Alt+Tab, ekran görüntüsü araçları, ekran katmanları gibi özelliklerle daha iyi çalışabilir.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Kenarlıksız pencere</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Pencereli</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Önerilen)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Görüntüyü uzat</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Hem istemcinin hem de ana bilgisayarın en boy oranlarını yok sayar; bu, yalnızca Full-SBS destekleyen AR/XR cihazlarında Half-SBS (Side-By-Side) 3D sinyallerini göstermek için gereklidir (genellikle göz başına 1920x1080, yani toplam 3840x1080 çözünürlük)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync&apos;i kapatmak kare altı işleme gecikmesi sağlar, ancak görünür yırtılmalara yol açabilir</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kare zamanlaması</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kare zamanlaması, erken gelen kareleri geciktirerek mikro takılmaları azaltır</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Kare zamanlamasını kullanmak için V-Sync&apos;i açın.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>HDR&apos;yi etkinleştir</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Akış HDR destekli olacak, ancak bazı oyunlar HDR modunu açmak için ana bilgisayarda bir HDR monitör gerektirebilir.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Bu bilgisayarda HDR akışı desteklenmiyor.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>HDR biçimi</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>HDR10 (PQ) standart HDR biçimidir. HLG, ana bilgisayarda HDR etkin değilken SDR ekranlarla daha iyi uyumluluk sunar.</translation>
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
        <translation>HarmonyOS için Corvantis Rq</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Harrowfen&apos;in Windows, Linux, macOS ve Steam Link için platformlar arası masaüstü istemcisi</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Harrowfen&apos;in telefonlar, tabletler, TV&apos;ler, araç multimedya sistemleri ve Meta Quest cihazları için Android istemcisi</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Harrowfen&apos;in telefonlar, tabletler ve 2&apos;si 1 arada cihazlar için yerel HarmonyOS NEXT istemcisi</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>iPhone ve iPad için dokunmatik odaklı ve kumanda dostu Quillmere istemcisi</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Harrowfen&apos;in geliştirilmiş HDR, ses, pano ve giriş yollarına sahip yerel macOS istemcisi</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Android Telefon</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Android Tablet</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV Kutusu</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Android Araç Ünitesi</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>HarmonyOS Telefon</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>HarmonyOS Tablet</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2&apos;si 1 Arada</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Gelişmiş HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Akıllı Bit Hızı</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Masaüstü İş Birliği</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>DualSense Titreşimi</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Hassas Kare Eşitleme</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Ses Tabanlı Titreşim</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Süper Menü</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Yerel Dokunma</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Yerel Kalem</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Uzak Mikrofon</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Jiroskopla Nişan</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Dokunmatik Odaklı Arayüz</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Kumanda Dostu</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Akış İçi Araçlar</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Görüntü İyileştirme</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Sürükleyici Ses</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Pano Eşitleme</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Düşük Gecikmeli Giriş</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Şimdi ziyaret et</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Desteklenen platformlar</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Öne çıkan özellikler</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Resmî bağlantılar</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Harrowfen Açık Kaynak Topluluğu Hakkında</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Temelinde:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>ile düşük gecikmeli akış, hassas eşitleme ve kapsamlı HDR sunumu bir araya gelir.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlayın:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>oyun, içerik üretimi ve uzaktan kontrol için tek bir giriş yolunda birleşir.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Bir araya getirin:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>ile akış eğlenceden içerik üretimine ve iş birliğine genişler.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Ana bilgisayar dosyaları Gezgin&apos;de hazır.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Ana bilgisayar dosyaları bu oturum için bağlanmadı.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Ana bilgisayar dosyaları Gezgin&apos;de açılamadı.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Dosya eşleme özelliği kullanılamıyor</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Geçersiz dosya eşleme VFS öğe kimliği: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Ana bilgisayar dosyaları hazır.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Ana bilgisayar dosyaları hazır. Bazı büyük veya çok derindeki öğeler atlandı.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Ana bilgisayar dosyaları Gezgin&apos;de hazır. Bazı büyük veya çok derindeki öğeler atlandı.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Ana bilgisayar dosyaları kullanılamıyor.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Ana bilgisayar dosyalarının yerel anlık görüntüsü yenilenemedi.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Ana bilgisayar dosyalarının yerel anlık görüntüsü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Ana bilgisayar dosyaları kopyalanamadı.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Yerel dosyaya yazılamadı: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Corvantis&apos;in yerleşik ana bilgisayar dosyaları tarayıcısı henüz kullanılamıyor.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Etkin bir ana bilgisayar oturumu olmadan ana bilgisayar dosyaları bağlanamaz.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Uzak dosya ağacı kullanılamadığından ana bilgisayar dosyaları bağlanamıyor.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Ana bilgisayar dosyalarını bağlayabilecek bir sağlayıcı yok.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Dosya eşleme protokolü istemcisi kullanılamıyor</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Paylaşılan klasör bulunamadı</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Uzak öğe bulunamadı</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Bir klasör okuma için açılamaz</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Okuma tanıtıcısı açık değil</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Bir klasör okunamaz</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Ana bilgisayar dosyaları klasörü açılamadı.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Özellik yanıtı geçerli JSON değildi: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Ana bilgisayar adresi, HTTPS bağlantı noktası, sertifika veya UUID eksik</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Dosya eşleme özelliği alınırken zaman aşımı oluştu</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Dosya eşleme özelliği yanıtı çok büyük</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Dosya eşleme ana bilgisayar sertifikası eşleşmiyor</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Dosya eşleme özelliği yönlendirmelerine izin verilmiyor</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Özellik isteği HTTP %1 ile başarısız oldu: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Dosya eşleme WebSocket yükseltmesi reddedildi: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Dosya eşleme WebSocket kabul başlığı geçersiz</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Dosya eşleme WebSocket yükseltme yanıtı çok büyük</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Dosya eşleme WebSocket yükseltmesi beklenirken zaman aşımı oluştu</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Dosya eşleme özelliği kullanılamıyor: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Dosya eşleme oturumu URL&apos;si geçersiz</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Dosya eşleme TLS bağlantısı açılırken zaman aşımı oluştu</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Dosya eşleme WebSocket yükseltme isteği yazılamadı</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Dosya eşleme WebSocket oturumu bağlı değil</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Dosya eşleme WebSocket iletisi yazılamadı</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Bir dosya eşleme RPC&apos;si zaten sürüyor</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Dosya eşleme RPC yanıt kimliği istekle eşleşmiyor</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Beklenmeyen dosya eşleme RPC yanıtı: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>Dosya eşleme RPC&apos;si bir hata döndürdü</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Desteklenmeyen WebSocket çerçeve bayrakları</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Ana bilgisayardan maskelenmiş WebSocket çerçevesi alındı</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Beklenmeyen WebSocket işlem kodu %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Geçersiz WebSocket çerçeve uzunluğu</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>WebSocket çerçevesi çok büyük</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Geçersiz WebSocket denetim çerçevesi</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>WebSocket ana bilgisayar tarafından kapatıldı</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>WebSocket iletisi çok büyük</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Beklenmeyen WebSocket metin çerçevesi</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Beklenmeyen WebSocket devam çerçevesi</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>WebSocket metni geçerli UTF-8 değildi</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>WebSocket çerçevesi beklenirken zaman aşımı oluştu</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>WebSocket pong yanıtı yazılamadı</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>WebSocket yanıtı geçerli JSON değildi: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Beklenmeyen dosya eşleme deneme yanıtı: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Paylaşılan ana bilgisayar klasörü yok. Ana bilgisayarda bir klasöre sağ tıklayıp Corvantis ile paylaşın.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Ana bilgisayar dosya paylaşımı etkin ancak henüz hazır değil.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Ana bilgisayar dosya paylaşımı bir oturum belirteci bekliyor. Biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Paylaşılmıyor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Ana bilgisayar dosya paylaşımı denetlenemedi: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Ana bilgisayar dosyaları hazır. Paylaşılan klasörler bu oturumda salt okunur.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Ana bilgisayar dosyaları açılamadı.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Ana bilgisayar dosyalarına bağlanılamadı: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Ana bilgisayar dosyalarının kök klasörü listelenemedi: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Ana bilgisayar dosyaları hazırlanamadı.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Ana bilgisayar dosyaları hazır.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Bu ana bilgisayar dosya paylaşımı sunmuyor.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Ekran Klavyesi</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Geri Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>HdrBrightnessCard</name>
    <message>
        <source>HDR brightness profile</source>
        <translation>HDR parlaklık profili</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Tolvane Duduveri&apos;nin sanal ekranının kullandığı ekran meta verilerini denetler.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR etkin</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Kullanmak için HDR&apos;yi açın</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Ana bilgisayar varsayılanlarını kullan</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>İstemci ekranını otomatik algıla</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Parlaklığı elle ayarla</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Hiçbir parlaklık değeri gönderilmez. Tolvane Duduveri yapılandırılmış varsayılanlarını kullanır.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>HDR ekran, akış başladığında algılanır. Otomatik algılama şu anda Windows&apos;ta kullanılabilir.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Ekran algılama kullanılamadığında veya hatalı meta veri bildirdiğinde kalibre edilmiş değerleri kullanın.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Tepe parlaklık</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nit</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>En düşük parlaklık</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Tam kare parlaklığı</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>HDR parlaklık aralığı</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Algısal PQ ölçeği · ayarlamak için işaretçileri sürükleyin. Konumlar gerçek ekran parlaklığını değil, HDR sinyal seviyelerini gösterir.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>SDR beyazı</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>PQ sınırı</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Tam kare</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Tepe</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Değerleri şu sırayla girin: en düşük ≤ tam kare ≤ tepe parlaklık.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>HDR desteklenmiyor</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Tüm Uygulamaları Göster</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Bilgisayar durumu: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Bağlantı IP&apos;sini Seç</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Bilgisayarı Uyandır</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Ağı Test Et</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Bilgisayarı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Bilgisayarı Sil</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ayrıntıları Göster</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Arka plan olarak yalnızca yerel görüntü dosyaları kullanılabilir</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Seçilen görüntü dosyası kullanılamıyor</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Desteklenmeyen görüntü biçimi</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Seçilen görüntünün kodu çözülemedi</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Geçersiz arka plan görüntüsü URL&apos;si</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Arka plan görüntüsü 20 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Arka plan sunucusu boş bir yanıt döndürdü</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Arka plan görüntüsü yüklenemedi. Lütfen başka bir görüntü deneyin.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Arka plan görüntüsünün kodu çözülemedi</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Arka plan görüntüsü artık kullanılamıyor. Lütfen yenileyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Arka plan dışa aktarma klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Dosya yazılamadı</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Otomatik (Önerilen)</translation>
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
        <translation>Video kodeği</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses Ayarları</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Ses yapılandırması</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 surround ses</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 surround ses</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>7.1.4 surround ses</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Akış sırasında ana bilgisayarın hoparlörlerini sessize al</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Bu ayarın geçerli olması için devam eden oyunu yeniden başlatmanız gerekir</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Corvantis etkin pencere değilken ses akışını sessize al</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab ile akıştan çıktığınızda veya başka bir pencereye tıkladığınızda Corvantis&apos;in sesini kapatır.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Mikrofon akışını etkinleştir (test)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Ekran Birleştirme Modu</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Duduveri Tolvane ekran denetimi</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ana Bilgisayar Ayarları</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Oyun ayarlarını akış için optimize et</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Akış bittikten sonra ana bilgisayardaki uygulamayı kapat</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Akışı sonlandırdığınızda akışını yaptığınız uygulama veya oyun kapanır. Kaydedilmemiş tüm ilerlemeyi kaybedersiniz!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Bir arka plan görüntüsü seçin</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Görüntü dosyaları (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Yazılım Ayarları</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Pencere görüntü modu</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Uygulama başladığında Corvantis&apos;in nasıl açılacağını seçin.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Pencereli</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Ekranı kaplamış</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Pencere konumunu ve boyutunu hatırla</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Corvantis bir sonraki başlatılışında önceki pencere konumunu ve boyutunu geri yükler.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan görüntüsü</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Bilgisayar listesinde ve ortak uygulama sayfalarında gösterilen arka planı seçin.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Arka plan kaynağı</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Fotoğraf, Anime, özel bir API, yerel bir görüntü veya arka plan olmamasını seçin.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Fotoğraf (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Özel API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Yerel görüntü</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Arka plan yok</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Arka plan katmanı opaklığı</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Arka plan görüntülerindeki koyu katmanın opaklığını ayarlayın. Yüzde 0 görüntüyü net bırakır; yüzde 100 tamamen karartır.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>Arka plan görüntüsü API&apos;si</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Bir görüntü API&apos;si veya doğrudan bir görüntü URL&apos;si girin. Boş bırakmak Fotoğraf&apos;ı geri yükler.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Yerel arka plan görüntüsü</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Bir JPG, PNG, WebP veya BMP görüntüsü seçin. Arka planı değiştirmek için bilgisayar listesine bir görüntü de sürükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Görüntü seç</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Varsayılan arka planı geri yükle</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Özel API&apos;yi ve yerel görüntüyü temizleyip Fotoğraf&apos;a döner.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Varsayılanı geri yükle</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Bildirimler ve entegrasyonlar</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Bağlantı kalitesi uyarılarını göster</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Yapılandırma uyarılarını göster</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence entegrasyonu</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Discord durumunuzu, akışını yaptığınız oyunun adını gösterecek şekilde günceller.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Akış sırasında ekranı açık tut</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Akış sırasında ekran koruyucunun başlamasını veya ekranın uyku moduna geçmesini önler.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Uygulama başladığında Corvantis&apos;in yeni sürümlerini denetler.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Fareyi oyunlar yerine uzak masaüstü için optimize et</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Bu seçenek, istemcinin fare imlecini yakalamadan kesintisiz fare denetimi sağlar. Uzak masaüstü kullanımı için idealdir, ancak çoğu oyunda çalışmaz.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Akış sırasında Ctrl+Alt+Shift+M ile bunu açıp kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOT: GeForce Experience&apos;taki bir hata nedeniyle, ana bilgisayarınızda birden fazla monitör varsa bu seçenek düzgün çalışmayabilir.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Yerel imleci göster</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>İstemcinin fare imlecini akışta görünür yapar.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Akış sırasında Ctrl+Alt+Shift+C ile bunu açıp kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Sol ve sağ fare düğmelerini değiştir</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Alt ve Win tuşlarını değiştir</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Fare kaydırma yönünü ters çevir</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Sistem klavye kısayollarını yakala</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Akış sırasında normalde istemci işletim sistemi tarafından işlenen Alt+Tab gibi sistem genelindeki klavye kısayollarının yakalanmasını sağlar.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>NOT: Windows&apos;taki Ctrl+Alt+Del gibi bazı klavye kısayolları, Corvantis dahil hiçbir uygulama tarafından yakalanamaz.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Yakalama modu</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Sistem klavye kısayollarının ne zaman yakalanacağını seçin.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>tam ekranda</translation>
    </message>
    <message>
        <source>always</source>
        <translation>her zaman</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Dokunmatik giriş</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Dokunmatik ekranı sanal dokunmatik yüzey olarak kullan</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>İşaretliyken dokunmatik ekran bir dokunmatik yüzey gibi davranır. İşaretli değilken dokunmatik ekran fare işaretçisini doğrudan denetler.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Varsa hassas dokunmatik yüzey girişini kullan</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Yerel çoklu dokunmatik yüzey temaslarını uyumlu Duduveri ana bilgisayarlarına gönderir. Desteklenmeyen cihazlar ve ana bilgisayarlar işaretçi girişine geri döner. Değişiklikler bir sonraki akışta geçerli olur.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>DualSense titreşimi</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Orijinal olarak hazırlanmış PCM&apos;yi USB ile bağlı bir DualSense&apos;in 3. ve 4. kanallarına gönderir. Uç nokta bağlanmadan önce denetlenir. Değişiklikler bir sonraki akışta geçerli olur.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Sıkıştırılmış, analiz edilmiş bir titreşim sinyali alır ve bağlı kumandanın titreşim motorlarıyla oynatır. Değişiklikler bir sonraki akışta geçerli olur.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Fiziksel DualSense (yerel HD titreşim)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Simüle DualSense (analiz edilmiş titreşim)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Oyun Kumandası Ayarları</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>A/B ve X/Y kumanda düğmelerini değiştir</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Oyun kumandalarını Nintendo tarzı düğme düzenine geçirir</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Analog çubuk ölü bölgesi</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Bu yüzdenin altındaki çubuk hareketlerini yok sayar, ör. kayma yapan bir çubuğu dengelemek için. %0 çubuk girişini değiştirmeden gönderir.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>1 numaralı kumandayı her zaman bağlı tut</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Bu bilgisayara gerçekte hiç kumanda bağlı olmasa bile tek bir kumandanın ana bilgisayara her zaman bağlı kalmasını sağlar.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Bu seçeneği yalnızca, başlatıldıktan sonra bağlanan kumandaları desteklemeyen bir oyunun akışını yaparken etkinleştirin.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>&apos;%1&apos; düğmesini basılı tutarak oyun kumandasıyla fare denetimini etkinleştir</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Bu kapalıyken %1 basılı tutulursa bunun yerine akış içi katman menüsü açılır.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Corvantis arka plandayken oyun kumandası girişini işle</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis odaktaki pencere olmasa bile oyun kumandası girişlerini yakalamasına izin verir</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Kumandayla çıkış kombinasyonu</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Varsayılan)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Akıştan hangi düğme kombinasyonuyla çıkılacağını seçin. Varsayılan cihazınızda çalışmıyorsa alternatifleri kullanın.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Video işlem hattı</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Video kod çözücü</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Yazılımsal kod çözmeyi zorla</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Donanımsal kod çözmeyi zorla</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>İşleyici</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>YUV 4:4:4&apos;ü etkinleştir</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Masaüstü ve yoğun metin içeren oyunların akışı için iyidir, ancak hızlı tempolu oyunlar için önerilmez.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Yerel ağdaki bilgisayarları otomatik bul (Önerilen)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Engellenen bağlantıları otomatik algıla (Önerilen)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Akış sırasında performans istatistiklerini göster</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Akış sırasında gerçek zamanlı akış performansı bilgilerini gösterir.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Akış sırasında istediğiniz zaman %1 veya %2 ile bunu açıp kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Performans katmanı Steam Link veya Raspberry Pi&apos;de desteklenmez.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Katman menüsü konumu</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Bir oyun kumandası bağlıyken, bu ayar Devre dışı değilse %1 basılı tutulduğunda da menü açılır (Kumanda Faresi&apos;nin kapalı olması gerekir).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Üst kenar</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Sağ kenar</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Sol kenar</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Kayan düğme (varsayılan)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Ses yakalama cihazı eksik. GeForce Experience&apos;ı yeniden yüklemek bu hatayı çözecektir.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Klavye yok mu? Ekran klavyesini açmak için %1 tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Katman Menüsü</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Hızlı İşlemler</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Menü Konumu</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit hızı</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Ana Bilgisayar Dosyaları</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>USB Cihazları</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Cihazı etkinleştir</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Tam Ekranı Aç/Kapat</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Kumanda Faresi</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis&apos;ten Çık</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Performans İstatistikleri</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Fare Modu</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>İmleci Göster/Gizle</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge Durumuna Küçült</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Fareyi Serbest Bırak</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Panoyu Yapıştır</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>İşaretçi Bölge Kilidi</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Üst kenar</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Sağ kenar</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Sol kenar</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Kayan düğme</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Taranıyor</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Cihaz bulunamadı</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Bağlanıyor — iptal için seçin</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Bağlı — serbest bırakmak için seçin</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Serbest bırakılıyor</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Etkinleştirmek için seçin</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>İstemci kimliği %1 konumuna kaydedilemedi; eşleştirme yapılmıyor</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Ana bilgisayar listesi %1 konumuna kaydedilemedi: dosya yazılamıyor; eşleştirme yapılmıyor</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>%1 ile eşleştirildi, ancak ana bilgisayar listesi %2 konumuna kaydedilemedi; istemci bu eşleştirmeyi bilmeyecek</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Bilgisayarlar</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Belirtilen bilgisayara bağlanılamadı.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bu bilgisayarın İnternet bağlantısı Corvantis&apos;i engelliyor. Bu ağa bağlıyken İnternet üzerinden akış çalışmayabilir.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Olası çözümler için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>%1 için uygulama listesi açılamadı.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>%1 için kullanılabilir bağlantı IP adresi yok.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>%1 ile bağlanmak için IP adresini seçin:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 üzerindeki GeForce Experience sürümü, bu Corvantis sürümü tarafından desteklenmiyor. %1 üzerinden akış yapmak için Corvantis&apos;i güncellemeniz gerekir.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Aranıyor</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Bilgisayar Yok</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Otomatik bilgisayar bulma devre dışı. Bilgisayarınızı elle ekleyin.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Yerel ağınızda uyumlu ana bilgisayarlar aranıyor...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Otomatik bilgisayar bulma burada kullanılamıyor. Bilgisayarınızı sağ üstteki Bilgisayar Ekle düğmesiyle (+) adresini girerek ekleyin.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Lütfen ana bilgisayarınızda %1 girin. Eşleştirme tamamlandığında bu iletişim kutusu kapanacak.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Ana bilgisayarınızda Duduveri çalışıyorsa PIN&apos;i girmek için Duduveri web arayüzüne gidin.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; öğesini kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Corvantis&apos;in bağlantı test sunucularının hiçbirine bu bilgisayardan ulaşılamadığı için ağ testi yapılamadı. İnternet bağlantınızı denetleyin veya daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Bu ağ Corvantis&apos;i engelliyor gibi görünmüyor. Bağlantı sorunları devam ederse bilgisayarınızın güvenlik duvarı ayarlarını denetleyin.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>İnternet üzerinden akış yapmaya çalışıyorsanız oyun bilgisayarınıza Corvantis Internet Hosting Tool&apos;u kurun ve oyun bilgisayarınızın İnternet bağlantısını denetlemek için birlikte gelen Internet Streaming Tester&apos;ı çalıştırın.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bilgisayarınızın mevcut ağ bağlantısı Corvantis&apos;i engelliyor gibi görünüyor. Bu ağa bağlıyken İnternet üzerinden akış çalışmayabilir.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Şu ağ bağlantı noktaları engellendi:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis, gerekli bağlantı noktalarından herhangi birinin engellenip engellenmediğini belirlemek için ağ bağlantınızı test ediyor.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Bu işlem birkaç saniye sürebilir…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Bu bilgisayar için yeni adı girin:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>%1 için bağlantı IP&apos;si değiştirilemedi.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Fotoğraf geri yüklendi.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Yerel arka plan yüklenemedi. Fotoğraf geri yüklendi.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Bir seferde yalnızca bir yerel görüntü bırakın.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Duvar Kâğıdı Yapmak İçin Bırakın</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Duvar kâğıdını kaydet</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Duvar kâğıdını yenile</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Lütfen yenilemeler arasında en az 10 saniye bekleyin.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Kaydedilecek yeri seçin</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Görüntü dosyaları (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Pipw görüntüleri (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Görüntü şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Kaydetme başarısız: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Kaydetme sonucu</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>%1 eklenemedi: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>yanıtı bir ana bilgisayar olarak kabul edilemedi</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>benzersiz bir kimlik göndermedi, bu yüzden diğer ana bilgisayarlardan ayırt edilemiyor</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Bilgisayardaki PIN eşleşmedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Ana bilgisayarda önceki bir oturum hâlâ çalışırken eşleştirme yapamazsınız. Çalışan oyunları kapatın veya ana bilgisayarı yeniden başlatın, ardından eşleştirmeyi tekrar deneyin.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Eşleştirme başarısız oldu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Başka bir eşleştirme girişimi zaten sürüyor.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience hata döndürdü: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Çalışan oyun bu bilgisayar tarafından başlatılmadı. Oyunu ana bilgisayarda elle kapatmanız ya da oyunu ilk başlatan cihazı kullanmanız gerekir.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Kullanılabilir harici tarayıcı yok.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Ortam denetleniyor…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>USB/IP çekirdek modülü yüklü değil. Bir cihazı paylaştığınızda Corvantis onu otomatik olarak yükler.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB sürücüsü çalışmıyor. VBoxUSBMon&apos;u yönetici olarak başlatın veya Windows&apos;u yeniden başlatın.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Birlikte gelen USB paylaşım hizmeti doğrulanamadı. Corvantis&apos;i yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>USB paylaşım ortamı doğrulanamadı. usbip kurulumunu denetleyin.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>USB hizmeti ve sürücüsü doğrulanamadı. usbipd-win kurulumunu denetleyin.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Hazır</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Hizmet çalışıyor</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Yüklü (v%1). usbipd arka plan hizmeti çalışmıyor; bir cihazı paylaştığınızda Corvantis onu başlatır.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Yüklü (v%1). usbipd hizmeti çalışmıyor.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Birlikte gelen USB paylaşım hizmeti eksik. Corvantis&apos;i yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Yüklü değil. USB cihazlarını paylaşmak için usbip aracı gereklidir. Dağıtımınızın USB/IP paketini (usbip-utils veya linux-tools) yükleyin.</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Yüklü değil. USB cihazlarını paylaşmak için usbipd-win gereklidir.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>USB Cihaz Yönlendirme</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Yerel oyun kumandalarını ve diğer çevre birimlerini akış yapılan ana bilgisayarla paylaşın. Yönlendirme akış sırasında her cihaz için ayrıca onaylanır ve istediğiniz zaman durdurulabilir.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>USB cihaz yönlendirmeyi etkinleştir</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Kapalıyken akış hiçbir USB yönlendirme hizmetini aramaz veya başlatmaz.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>USB paylaşım hizmeti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Yükle / Onar</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Paylaşılan cihazlar</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Akış yapılan ana bilgisayara hangi cihazların yönlendirilebileceğini seçin. Paylaşım, cihazın bu bilgisayardaki denetimini devralır.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Cihazları yönet…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Cihaz kullanılabilirliği</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>macOS&apos;un kendisinin yönettiği cihazlar (klavyeler, fareler, depolama ve kameralar) &quot;macOS tarafından kullanılıyor&quot; olarak gösterilir ve yönetici erişimi olmadan paylaşılamaz.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Bir cihaz paylaşılırken USB/IP sürücüsü tarafından devralınır ve siz serbest bırakana kadar bu bilgisayarda çalışmaz. İlk paylaşım yönetici onayı ister; yetki birkaç dakika boyunca hatırlanır.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Sesli giriş</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Mikrofon sesi USB yönlendirme üzerinden iletilmez. Ses için akış içi mikrofon özelliğini kullanın.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>USB yönlendirme için Windows gerekir.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Arka plan görüntüsü alınamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Arka plan indirmesi zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Geçersiz Pipw yönlendirme zinciri</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Geçersiz veya çok büyük Pipw görüntüsü</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Pipw görüntüsü 20 MiB sınırını aşıyor</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Geçersiz Pipw yönlendirmesi</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Pipw API&apos;si bir görüntü yönlendirmesi döndürmedi</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Pipw görüntüsü kullanılamıyor</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Bu arka plan görüntüsü kullanılamıyor. Lütfen başka bir görüntü deneyin.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Bu kurulum için uygulama içi güncelleme desteklenmiyor.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Bir güncelleme zaten sürüyor.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Güncelleme URL&apos;si geçersiz.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Bu sürüm için güncelleme paketi bulunamadı.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Güncelleme paketinin bütünlük bilgileri geçersiz.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Geçerli Corvantis klasörüne yazılamıyor. Corvantis&apos;i yazılabilir bir konuma taşıyın, yeterli izinlerle çalıştırın veya güncellemeyi elle indirip yükleyin.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Güncelleme için geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Güncelleme paketi diskte oluşturulamadı.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Güncelleme için yeterli boş disk alanı yok. Yaklaşık %1 MB boş alan gerekli.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Güncelleme için boş disk alanı belirlenemedi.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Güncelleme paketi diske yazılırken hata oluştu.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Güncelleme indiriliyor... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Güncelleme indiriliyor... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Güncelleme indirilemedi: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Güncelleme doğrulanıyor...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Güncelleme yükleyicisi hazırlanamadı.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Güncelleyici başlatılamadı.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Güncelleme yükleniyor ve Corvantis yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>İndirilen güncelleme paketi doğrulanamadı.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>İndirilen güncelleme paketi bütünlük denetiminden geçemedi.</translation>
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
        <translation>%1 kapatılıyor...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Ana bilgisayarı izle</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Duduveri ana bilgisayar ayarını geçersiz kılmadan kullanır.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>İşlemsiz mod</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>İşlemsiz modu gönderir ve mevcut ekran düzenini korur.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Etkinleştirme modu</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Seçilen ekranı akış için etkinleştirir.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Birincil akış modu</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Seçilen ekranı etkinleştirir ve birincil ekran yapar.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>İkincil akış modu</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Mevcut birincil ekranı korur ve seçilen ekranı ikincil olarak kullanır.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Yalnızca seçili ekran modu</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Yalnızca seçilen ekranı kullanır ve diğer ekranları devre dışı bırakır.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Bağlantı IP&apos;sini Seç</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tür: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Uyarı: Bu adres henüz yoklama ile doğrulanmadı.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>&quot;Otomatik&quot;, otomatik geri dönüşlü varsayılan adres seçimini kullanır. Belirli bir IP seçmek bağlantıyı o adrese sabitler.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Ana bilgisayar yanıt vermeyi bıraktı (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Açık ve ağa bağlı olduğunu denetleyin, ardından akışı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Bilgisayara bağlantı yavaş
Bit hızınızı düşürün</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Bilgisayara bağlantı zayıf</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>%1 üzerindeki GeForce Experience sürümü, bu Corvantis sürümü tarafından desteklenmiyor. %1 üzerinden akış yapmak için Corvantis&apos;i güncellemeniz gerekir.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Uzak masaüstü fare modunu etkinleştirme seçiminiz oyunlarda sorunlara yol açabilir.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Yazılımsal kod çözmeyi zorlama seçiminiz akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan AV1&apos;i zorlama seçiminiz nedeniyle yazılımsal kod çözme kullanılıyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Ana bilgisayar yazılımınız veya GPU&apos;nuz AV1 kodlamayı desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan HEVC&apos;yi zorlama seçiminiz nedeniyle yazılımsal kod çözme kullanılıyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Ana bilgisayarınız HEVC kodlamayı desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan H.264&apos;ü zorlama seçiminiz nedeniyle yazılımsal kod çözme kullanılıyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Ana bilgisayarınız ve istemci bilgisayarınız aynı video kodeklerini desteklemiyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>İstemci GPU&apos;nuz H.264 kod çözmeyi desteklemiyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 kodeğiyle HDR desteklenmiyor.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Ana bilgisayarınız HDR akışını desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan HDR&apos;yi zorlama seçiminiz nedeniyle yazılımsal kod çözme kullanılıyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Bu bilgisayarın GPU&apos;su HDR akışı için AV1 Main10 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Bu bilgisayarın GPU&apos;su HDR akışı için HEVC Main10 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Bu bilgisayarın GPU&apos;su HDR akışı için 10 bit HEVC veya AV1 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Ana bilgisayarınız ve istemci bilgisayarınız aynı HDR video kodeklerini desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Ana bilgisayarınız YUV 4:4:4 akışını desteklemiyor.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Ana bilgisayarınız seçilen video kodeği için YUV 4:4:4 akışını desteklemiyor.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU desteği olmadan YUV 4:4:4&apos;ü zorlama seçiminiz nedeniyle yazılımsal kod çözme kullanılıyor. Bu, akış performansını düşürebilir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Bu bilgisayarın GPU&apos;su seçilen video kodeği için YUV 4:4:4 kod çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K akış için GeForce Experience 3.0 veya üstü gereklidir.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Seçtiğiniz surround ses ayarı mevcut ses cihazı tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Ses cihazı açılamadı. Bu oturum boyunca ses kullanılamayacak.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Bağlı bir oyun kumandasının eşlemesi yok ve kullanılamayacak. Bunu çözmek için Corvantis yardımına bakın.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Ana bilgisayarınızın GPU&apos;su 4K&apos;nın üzerindeki video çözünürlüklerinde akışı desteklemiyor.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>4K&apos;nın üzerindeki video çözünürlükleri H.264 kodeği tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Kodek seçiminiz ile donanımsal kod çözmeyi zorlama ayarınız uyumlu değil. Bu bilgisayarın GPU&apos;su seçtiğiniz kodeğin kodunu çözmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Bu bilgisayarın GPU&apos;sunda donanımsal kod çözme desteği olmadığından, donanımsal kod çözmeyi zorlama seçiminiz karşılanamıyor.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Fiziksel DualSense titreşimi seçildi, ancak henüz etkin bir USB DualSense dört kanallı ses uç noktası bulunamadı. Corvantis bu akış boyunca denetlemeye devam edecek.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Bit hızı: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Ana bilgisayar hata döndürdü: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Ana bilgisayar dosya paylaşımı denetleniyor...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Ana bilgisayar dosya paylaşımı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Ana bilgisayar dosyaları hazırlanıyor...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Ana bilgisayar dosya paylaşımı kullanılamıyor. Yeniden deneniyor...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Yeniden deneniyor...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Ana bilgisayar dosyaları açılamadı.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Ana bilgisayar dosyaları hazır.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Ana bilgisayar dosyaları hazır, ancak klasör açılmadı. %1 konumunu denetleyin.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Video kod çözücü başlatılamadı. Lütfen akış ayarlarınızı denetleyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Bağlantı kesildi. Yeniden bağlanılıyor... (%1 sn)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Yeniden bağlandı</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Ana bilgisayar ölümcül bir video kodlama hatası bildirdi.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR modunu kapatmayı, akış çözünürlüğünü veya ana bilgisayarın ekran çözünürlüğünü değiştirmeyi deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Akış başlatılırken ana bilgisayarda bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Ana bilgisayarda DRM korumalı içerik açık olmadığından emin olun. Ana bilgisayarı yeniden başlatmayı da deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Ağ bağlantınız iyi performans göstermiyor. Video bit hızı ayarını düşürün veya daha hızlı bir bağlantı deneyin.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Ana bilgisayardan video alınamadı.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Güvenlik duvarınızı ve şu bağlantı noktaları için port yönlendirme kurallarını denetleyin: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Bağlantı sonlandırıldı</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Taranıyor</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB cihazı</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Paylaşılan cihaz yok</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 kullanılabilir</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Başka bir USB cihazı zaten yönlendiriliyor.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Bu USB cihazı yönlendirilemez.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Bu ana bilgisayar için USB yönlendirme kullanılamıyor.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Ana bilgisayarın USB yönlendirme desteği denetleniyor</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Otomatik USB yönlendirme kurulumunu kullanmak için Duduveri&apos;yi güncelleyin.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Duduveri ayarlarında USB yönlendirmeyi etkinleştirin ve ana bilgisayarı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Ana bilgisayarda USB yönlendirme kullanılamıyor. Sürücüsünü ve ayarlarını denetleyin.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Ana bilgisayarın USB yönlendirme desteği denetlenemedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>USB tüneli bağlandı. Cihazın ana bilgisayarda kullanılabilir olup olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Serbest bırakılıyor</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>%1 artık ana bilgisayarda çalışmıyor.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Akışa devam etmek için ana bilgisayarın uygulama listesinden yeniden başlatın.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Yenileniyor</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Ana bilgisayar dosyaları yenileniyor...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Bu akış için kapalı</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Mikrofon bu akış için kapalı. Ayarlarda &quot;Mikrofon akışını etkinleştir&quot; seçeneğini açın, ardından akışı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Mikrofon başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Ayar dosyası %1: %2; üzerine yazılmadan önce bir kopyası saklanamadı.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Ayar dosyası %1: %2. Dosyanın önceki hâlinin bir kopyası %3 olarak saklandı.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>okunamayan bir istemci sertifikası veya anahtarı içeriyor</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>ana bilgisayar listesinin ortasında kesilmiş</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>tamamen okunamadı</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>uuid&apos;si olmayan &quot;%1&quot; ana bilgisayarını içeriyordu ve bu kayıt hiçbir ana bilgisayarla ilişkilendirilemez; dışarıda bırakıldı, o ana bilgisayarı yeniden eşleştirin</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>uuid&apos;si %1 olan ikinci bir ana bilgisayar içeriyordu; dışarıda bırakıldı</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>&quot;%1&quot; ana bilgisayarının okunamayan bir sertifikasını içeriyordu; o ana bilgisayarı yeniden eşleştirin</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>ayrıştırılamadı</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>ana bilgisayar listesinin &quot;%1&quot; ana bilgisayarının sertifikasını kaybetmiş hasarlı bir yedeğini içeriyordu; sertifika listeden korundu</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Akış</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekran Ayarları</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses Ayarları</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ana Bilgisayar Ayarları</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Giriş Ayarları</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Oyun Kumandası Ayarları</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Çevre Birimi Ayarları</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Uyumluluk ve tanılama</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Harrowfen Ekosistemi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 sürdürülüyor...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 başlatılıyor...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 başlatılamadı: Hata %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Güvenlik duvarınızı ve şu bağlantı noktaları için port yönlendirme kurallarını denetleyin: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Bu bilgisayarın İnternet bağlantısı Corvantis&apos;i engelliyor. Bu ağa bağlıyken İnternet üzerinden akış çalışmayabilir.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>İpucu:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Oturumunuzun bağlantısını kesmek için %1 tuşlarına basın</translation>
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
        <translation>USB yönlendirme için Windows gerekir.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>USB tüneli yapılandırması eksik.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>USB tüneli zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>USB cihazlarını yönlendirmeden önce bu ana bilgisayarla eşleştirin.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Ana bilgisayar sertifikası reddedildi: beklenmeyen sertifika</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Ana bilgisayar sertifikası reddedildi: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Ana bilgisayar geçersiz bir USB tüneli yanıtı gönderdi.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Ana bilgisayar USB yönlendirmeyi başlatamadı.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Ana bilgisayar USB yönlendirmeyi başlatamadı: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>USB tüneli, bağlantı hazır olmadan kapandı.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Yerel USB hizmetine bağlantı başarısız oldu: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Ana bilgisayarla bağlantı kesildi: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>USB tüneli bağlantısı zaman aşımına uğradı.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>usbipd-win yüklü değil.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd state başarısız oldu (çıkış kodu %1). usbipd-win 2.2.0+ gerektirir.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>usbipd state çıktısı ayrıştırılamadı.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>usbipd başlatılamadı. usbipd-win 2.2.0+ gerektirir.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Paylaşım istendi. Cihaz listesi yenileniyor…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Paylaşımı durdurma istendi. Cihaz listesi yenileniyor…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Yetki yükseltme iptal edildi veya başarısız oldu.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>USB cihazlarını paylaş</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Cihaz değişti — serbest bırakıp yeniden paylaşın</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>macOS tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Kullanımda</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılıyor</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Paylaşılmıyor</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Akış sırasında yönlendirmeyi etkinleştirmek için katmanda USB Cihazları&apos;nı açıp bu cihazı seçin.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Paylaşım başarılı olursa yönlendirmeyi etkinleştirmek için katmanda USB Cihazları&apos;nı açıp bu cihazı seçin.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Paylaşılan bir cihaz yönlendirme hizmeti tarafından devralınır ve bu bilgisayarda kullanılamaz hâle gelir.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Akış sırasında bir cihazı geri almak için akış katmanındaki USB Cihazları menüsünden serbest bırakın veya akışı sonlandırın. Paylaşım Corvantis tarafından hatırlanır ve yönetici onayı gerektirmez.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Yerel olarak geri almak için paylaşımı durdurun. Paylaşım cihazı devralır ve yönetici onayı ister; yetki birkaç dakika boyunca hatırlanır.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Geri almak için paylaşımı durdurun. Paylaşım, cihaz başına bir kez yönetici onayı gerektirir.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>USB cihazı bulunamadı.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB cihazı</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Paylaşımı durdur</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>usbipd hizmeti çalışmıyor. Hizmeti başlatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>USB yönlendirme sürücüsü çalışmıyor. VBoxUSBMon&apos;u yönetici olarak başlatın veya Windows&apos;u yeniden başlatın.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Yerel USB hizmeti ve sürücüsü doğrulanamadı. usbipd-win kurulumunu denetleyin.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Topluluk sohbet grubumuza katılın</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Bilgisayarı elle ekle</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Corvantis için güncelleme mevcut: Sürüm %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Güncelleme hazırlanıyor...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>Bağlantı IP&apos;si</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ekran Ayarları</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Önceki boyut</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Bu Corvantis sürümü bilgisayarınız için optimize edilmemiş. En iyi akış performansı için lütfen Corvantis&apos;in &apos;%1&apos; sürümünü indirin.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis çalışan bir donanım hızlandırmalı video kod çözücü algılamadı. Bu yapılandırmada akış performansınız ciddi ölçüde düşebilir.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Bu sorunu çözmeye ilişkin daha fazla bilgi için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Donanım hızlandırma XWayland&apos;de çalışmaz. XWayland&apos;de devam etmek akış performansını düşürebilir. QT_QPA_PLATFORM=wayland ile çalıştırmayı deneyin veya X11&apos;e geçin.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Daha fazla bilgi için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Corvantis eşlemesi olmayan oyun kumandaları algıladı:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Oyun kumandalarınızı nasıl eşleyeceğinize ilişkin bilgi için Yardım düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Ana bilgisayarınızın IP adresini girin:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Kendi ana bilgisayarınız yok mu?</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>%1, akışa hazır bulut ana bilgisayarlar kiralıyor.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Daha fazla bilgi</translation>
    </message>
</context>
</TS>
