<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Έλεγχος για ενημερώσεις...</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος για ενημερώσεις.</translation>
    </message>
    <message>
        <source>Update available: Version %1</source>
        <translation>Διαθέσιμη ενημέρωση: Έκδοση %1</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Χρησιμοποιείτε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Harrowfen Open Source Community</source>
        <translation>Κοινότητα Ανοιχτού Κώδικα Harrowfen</translation>
    </message>
    <message>
        <source>Harrowfen has brought together a large community of users and maintained in-depth dialogue with many of them. Guided by this wide real-world feedback, the community has built a systematic understanding of networking and streaming, and a complete solution across video, audio, touch, controllers, networking and multi-device use that keeps being improved. The ecosystem covers desktop PCs, Android and Windows handhelds, TVs and set-top boxes, projectors, VR devices and more, and aims at a more elegant, uncompromising streaming experience for gaming, media, creation and remote collaboration.</source>
        <translation>Το Harrowfen έχει φέρει κοντά μια μεγάλη κοινότητα χρηστών και διατηρεί ουσιαστικό διάλογο με πολλούς από αυτούς. Με οδηγό αυτή την ευρεία ανατροφοδότηση από την πραγματική χρήση, η κοινότητα έχει αναπτύξει μια συστηματική κατανόηση της δικτύωσης και της ροής, καθώς και μια ολοκληρωμένη, διαρκώς βελτιούμενη λύση για βίντεο, ήχο, αφή, χειριστήρια, δικτύωση και χρήση σε πολλές συσκευές. Το οικοσύστημα καλύπτει επιτραπέζιους υπολογιστές, φορητές κονσόλες Android και Windows, τηλεοράσεις και αποκωδικοποιητές, προβολείς, συσκευές VR και πολλά ακόμη, με στόχο μια πιο κομψή, ασυμβίβαστη εμπειρία ροής για παιχνίδια, πολυμέσα, δημιουργία και απομακρυσμένη συνεργασία.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Έλεγχος...</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Έλεγχος τώρα</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Ιστότοπος</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Κανάλι βίντεο</translation>
    </message>
    <message>
        <source>Chat Group</source>
        <translation>Ομάδα συνομιλίας</translation>
    </message>
    <message>
        <source>Submit Issue</source>
        <translation>Αναφορά προβλήματος</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Νομική σημείωση</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
    <message>
        <source>Third-party notice</source>
        <translation>Σημείωση τρίτων</translation>
    </message>
    <message>
        <source>This product uses usbipkit (%1), licensed under LGPLv3.</source>
        <translation>Αυτό το προϊόν χρησιμοποιεί το usbipkit (%1), με άδεια LGPLv3.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Έργο</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message>
        <source>Tolvane Duduveri is the core streaming server of the Harrowfen ecosystem and is installed on the controlled device. It connects Harrowfen clients with a wide range of devices to deliver stronger streaming capabilities for gaming, creation, media, remote control, and more.</source>
        <translation>Το Tolvane Duduveri είναι ο κεντρικός διακομιστής ροής του οικοσυστήματος Harrowfen και εγκαθίσταται στην ελεγχόμενη συσκευή. Συνδέει τα προγράμματα-πελάτες Harrowfen με ένα ευρύ φάσμα συσκευών, προσφέροντας ισχυρότερες δυνατότητες ροής για παιχνίδια, δημιουργία, πολυμέσα, απομακρυσμένο έλεγχο και άλλα.</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Επίσκεψη</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Picture and Streaming</source>
        <translation>Εικόνα και ροή</translation>
    </message>
    <message>
        <source>In-house Capture Technology</source>
        <translation>Ιδιόκτητη τεχνολογία καταγραφής</translation>
    </message>
    <message>
        <source>Enhanced WGC</source>
        <translation>Βελτιωμένο WGC</translation>
    </message>
    <message>
        <source>Enhanced AMD Encoding</source>
        <translation>Βελτιωμένη κωδικοποίηση AMD</translation>
    </message>
    <message>
        <source>Sliced Encoding</source>
        <translation>Κωδικοποίηση σε τμήματα</translation>
    </message>
    <message>
        <source>Low-latency Mode</source>
        <translation>Λειτουργία χαμηλής καθυστέρησης</translation>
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
        <translation>Είσοδος και αλληλεπίδραση</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Εγγενής αφή</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Εγγενής γραφίδα</translation>
    </message>
    <message>
        <source>Precision Touchpad</source>
        <translation>Επιφάνεια αφής ακριβείας</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Εικονικό ποντίκι</translation>
    </message>
    <message>
        <source>DualSense Controller</source>
        <translation>Χειριστήριο DualSense</translation>
    </message>
    <message>
        <source>HD Haptics</source>
        <translation>Απτική απόκριση HD</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Υπερμενού</translation>
    </message>
    <message>
        <source>Audio and Collaboration</source>
        <translation>Ήχος και συνεργασία</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Καθηλωτικός ήχος</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Απτική απόκριση από ήχο</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Απομακρυσμένο μικρόφωνο</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Συγχρονισμός προχείρου</translation>
    </message>
    <message>
        <source>Folder Sharing</source>
        <translation>Κοινή χρήση φακέλων</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Προγράμματα-πελάτες</translation>
    </message>
    <message>
        <source>Client applications act as the controller for the streaming server.</source>
        <translation>Οι εφαρμογές-πελάτες είναι το μέσο ελέγχου του διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Friendly links</source>
        <translation>Φιλικοί σύνδεσμοι</translation>
    </message>
    <message>
        <source>Corvantis Android Tamsel</source>
        <translation>Corvantis Android Tamsel</translation>
    </message>
    <message>
        <source>A community-enhanced Android client with an alternative take on mobile input, controller support, and interface features.</source>
        <translation>Ένα πρόγραμμα-πελάτης Android βελτιωμένο από την κοινότητα, με διαφορετική προσέγγιση στην είσοδο σε κινητά, στην υποστήριξη χειριστηρίων και στις λειτουργίες διεπαφής.</translation>
    </message>
    <message>
        <source>The first Corvantis client built for HarmonyOS NEXT, pioneering Corvantis on HarmonyOS and compatible with the Harrowfen ecosystem.</source>
        <translation>Το πρώτο πρόγραμμα-πελάτης Corvantis για HarmonyOS NEXT, που άνοιξε τον δρόμο για το Corvantis στο HarmonyOS και είναι συμβατό με το οικοσύστημα Harrowfen.</translation>
    </message>
    <message>
        <source>Pellmount</source>
        <translation>Pellmount</translation>
    </message>
    <message>
        <source>A virtual networking tool that connects Corvantis clients to Duduveri servers over the public Internet when they are not on the same LAN.</source>
        <translation>Ένα εργαλείο εικονικής δικτύωσης που συνδέει τα προγράμματα-πελάτες Corvantis με διακομιστές Duduveri μέσω του δημόσιου Διαδικτύου, όταν δεν βρίσκονται στο ίδιο τοπικό δίκτυο.</translation>
    </message>
    <message>
        <source>No external browser is available.</source>
        <translation>Δεν υπάρχει διαθέσιμο εξωτερικό πρόγραμμα περιήγησης.</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>Local network</source>
        <translation>Τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Remote network</source>
        <translation>Απομακρυσμένο δίκτυο</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητη</translation>
    </message>
    <message>
        <source>IPv6 network</source>
        <translation>Δίκτυο IPv6</translation>
    </message>
    <message>
        <source>Other network</source>
        <translation>Άλλο δίκτυο</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Αυτόματη (προεπιλογή)</translation>
    </message>
    <message>
        <source>Automatic selection with fallback</source>
        <translation>Αυτόματη επιλογή με εναλλακτική</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Direct Launch</source>
        <translation>Άμεση εκκίνηση</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Σε εκτέλεση</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Κρυφό</translation>
    </message>
</context>
<context>
    <name>AppTileMenu</name>
    <message>
        <source>Resume Game</source>
        <translation>Συνέχιση παιχνιδιού</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Εκκίνηση παιχνιδιού</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Τερματισμός παιχνιδιού</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Άμεση εκκίνηση</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Εκκινεί αμέσως αυτή την εφαρμογή όταν επιλέγεται ο κεντρικός υπολογιστής, παρακάμπτοντας το πλέγμα επιλογής εφαρμογών.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Απόκρυψη παιχνιδιού</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Αποκρύπτει αυτό το παιχνίδι από το πλέγμα εφαρμογών. Για πρόσβαση στα κρυφά παιχνίδια, κάντε δεξί κλικ στον κεντρικό υπολογιστή και επιλέξτε %1.</translation>
    </message>
</context>
<context>
    <name>AppTileRunningOverlay</name>
    <message>
        <source>Resume Game</source>
        <translation>Συνέχιση παιχνιδιού</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Τερματισμός παιχνιδιού</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>No Apps</source>
        <translation>Καμία εφαρμογή</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Αυτός ο υπολογιστής δεν φαίνεται να έχει εφαρμογές ή ορισμένες εφαρμογές είναι κρυφές</translation>
    </message>
    <message>
        <source>Select the IP address to connect to this PC:</source>
        <translation>Επιλέξτε τη διεύθυνση IP για σύνδεση σε αυτόν τον υπολογιστή:</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Θέλετε σίγουρα να τερματίσετε το %1; Τυχόν μη αποθηκευμένη πρόοδος θα χαθεί.</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ρυθμίσεις οθόνης</translation>
    </message>
    <message>
        <source>Select Display:</source>
        <translation>Επιλογή οθόνης:</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>display selection</comment>
        <extracomment>Display option that lets the host choose the display.</extracomment>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>VDD Display</source>
        <translation>Οθόνη VDD</translation>
    </message>
    <message>
        <source>Screen Combination Mode:</source>
        <translation>Λειτουργία συνδυασμού οθονών:</translation>
    </message>
</context>
<context>
    <name>BackgroundSourceDialog</name>
    <message>
        <source>Photography</source>
        <translation>Φωτογραφία</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Χωρίς φόντο</translation>
    </message>
    <message>
        <source>Choose a background style</source>
        <translation>Επιλέξτε στυλ φόντου</translation>
    </message>
    <message>
        <source>Choose the style of random backgrounds shown on the computer list. You can change this at any time in Software Settings.</source>
        <translation>Επιλέξτε το στυλ των τυχαίων φόντων που εμφανίζονται στη λίστα υπολογιστών. Μπορείτε να το αλλάξετε ανά πάσα στιγμή στις Ρυθμίσεις λογισμικού.</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Αργότερα</translation>
    </message>
</context>
<context>
    <name>BasicSettingsPage</name>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors.</source>
        <translation>Τιμές πολύ υψηλές για τον υπολογιστή ή τη σύνδεση δικτύου σας μπορεί να προκαλέσουν καθυστέρηση, κολλήματα ή σφάλματα.</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Ανάλυση και FPS</translation>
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
        <translation>Εγγενής</translation>
    </message>
    <message>
        <source>Native (Excluding Notch)</source>
        <translation>Εγγενής (χωρίς την εγκοπή)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Οι προσαρμοσμένες αναλύσεις δεν υποστηρίζονται επίσημα από το GeForce Experience, επομένως δεν θα ορίσει την ανάλυση οθόνης του κεντρικού υπολογιστή. Θα πρέπει να την ορίσετε χειροκίνητα μέσα στο παιχνίδι.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Αναλύσεις που δεν υποστηρίζονται από το πρόγραμμα-πελάτη ή τον κεντρικό υπολογιστή μπορεί να προκαλέσουν σφάλματα ροής.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Εισαγάγετε προσαρμοσμένη ανάλυση:</translation>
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
        <translation>Προσαρμογή (%1 FPS)</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Εισαγάγετε προσαρμοσμένο ρυθμό καρέ:</translation>
    </message>
    <message>
        <source>Network and stability</source>
        <translation>Δίκτυο και σταθερότητα</translation>
    </message>
    <message>
        <source>These settings apply to the next stream. Bitrate adjustment and packet loss protection can be used independently.</source>
        <translation>Αυτές οι ρυθμίσεις ισχύουν από την επόμενη ροή. Η προσαρμογή ρυθμού bit και η προστασία από απώλεια πακέτων μπορούν να χρησιμοποιηθούν ανεξάρτητα.</translation>
    </message>
    <message>
        <source>Automatically adjust bitrate (ABR)</source>
        <translation>Αυτόματη προσαρμογή ρυθμού bit (ABR)</translation>
    </message>
    <message>
        <source>Allows a compatible Duduveri host to lower the video bitrate when the network is congested, up to the limit below.</source>
        <translation>Επιτρέπει σε συμβατό κεντρικό υπολογιστή Duduveri να μειώνει τον ρυθμό bit του βίντεο όταν το δίκτυο είναι συμφορημένο, έως το παρακάτω όριο.</translation>
    </message>
    <message>
        <source>Video bitrate limit</source>
        <translation>Όριο ρυθμού bit βίντεο</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Ρυθμός bit βίντεο</translation>
    </message>
    <message>
        <source>The highest video bitrate ABR may select. FEC adds extra bandwidth.</source>
        <translation>Ο μέγιστος ρυθμός bit βίντεο που μπορεί να επιλέξει το ABR. Το FEC προσθέτει επιπλέον εύρος ζώνης.</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Μειώστε τον ρυθμό bit σε πιο αργές συνδέσεις. Αυξήστε τον για καλύτερη ποιότητα εικόνας.</translation>
    </message>
    <message>
        <source>Recommended bitrate follows resolution and frame rate. Entering a value keeps it fixed.</source>
        <translation>Ο προτεινόμενος ρυθμός bit ακολουθεί την ανάλυση και τον ρυθμό καρέ. Αν εισαγάγετε τιμή, παραμένει σταθερή.</translation>
    </message>
    <message>
        <source>Your selected value is kept when resolution or frame rate changes.</source>
        <translation>Η τιμή σας διατηρείται όταν αλλάζει η ανάλυση ή ο ρυθμός καρέ.</translation>
    </message>
    <message>
        <source>Use recommended bitrate (%1 Mbps)</source>
        <translation>Χρήση προτεινόμενου ρυθμού bit (%1 Mbps)</translation>
    </message>
    <message>
        <source>Packet loss protection (FEC)</source>
        <translation>Προστασία από απώλεια πακέτων (FEC)</translation>
    </message>
    <message>
        <source>Use the host&apos;s FEC settings. Requires a compatible host; otherwise its default behavior is used.</source>
        <translation>Χρησιμοποιεί τις ρυθμίσεις FEC του κεντρικού υπολογιστή. Απαιτεί συμβατό κεντρικό υπολογιστή· διαφορετικά ισχύει η προεπιλεγμένη συμπεριφορά του.</translation>
    </message>
    <message>
        <source>Ask a compatible host to choose redundancy from network feedback. Otherwise its default behavior is used.</source>
        <translation>Ζητά από συμβατό κεντρικό υπολογιστή να επιλέγει πλεονασμό βάσει της ανατροφοδότησης δικτύου. Διαφορετικά ισχύει η προεπιλεγμένη συμπεριφορά του.</translation>
    </message>
    <message>
        <source>Your fixed percentage takes priority over the host&apos;s FEC settings. 0% disables FEC; higher values add more bandwidth relative to video data. Requires a compatible host.</source>
        <translation>Το σταθερό ποσοστό σας υπερισχύει των ρυθμίσεων FEC του κεντρικού υπολογιστή. Το 0% απενεργοποιεί το FEC· υψηλότερες τιμές προσθέτουν περισσότερο εύρος ζώνης σε σχέση με τα δεδομένα βίντεο. Απαιτεί συμβατό κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Host default</source>
        <translation>Προεπιλογή κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Σταθερό</translation>
    </message>
    <message>
        <source>Fixed FEC percentage</source>
        <translation>Σταθερό ποσοστό FEC</translation>
    </message>
    <message>
        <source>Enhancements</source>
        <translation>Βελτιώσεις</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Not supported by the GPU)</source>
        <translation>Βελτίωση βίντεο με AI (δεν υποστηρίζεται από την GPU)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement (Experimental)</source>
        <translation>Βελτίωση βίντεο με AI (πειραματικό)</translation>
    </message>
    <message>
        <source>Video AI-Enhancement</source>
        <translation>Βελτίωση βίντεο με AI</translation>
    </message>
    <message>
        <source>Enhance video quality by utilizing the GPU&apos;s AI-Enhancement capabilities.</source>
        <translation>Βελτιώνει την ποιότητα του βίντεο αξιοποιώντας τις δυνατότητες βελτίωσης AI της GPU.</translation>
    </message>
    <message>
        <source>This feature effectively upscales, reduces compression artifacts and enhances the clarity of streamed content.</source>
        <translation>Η λειτουργία αυτή κλιμακώνει αποτελεσματικά την εικόνα, μειώνει τα τεχνουργήματα συμπίεσης και βελτιώνει την ευκρίνεια του περιεχομένου ροής.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Σημείωση:</translation>
    </message>
    <message>
        <source>If available, ensure that appropriate settings (i.e. RTX Video enhancement) are enabled in your GPU driver configuration.</source>
        <translation>Εφόσον είναι διαθέσιμο, βεβαιωθείτε ότι οι κατάλληλες ρυθμίσεις (π.χ. RTX Video enhancement) είναι ενεργοποιημένες στη διαμόρφωση του προγράμματος οδήγησης της GPU.</translation>
    </message>
    <message>
        <source>HDR rendering has diverse issues depending on the GPU used, we are working on it but we advise to currently use Non-HDR.</source>
        <translation>Η απόδοση HDR παρουσιάζει διάφορα προβλήματα ανάλογα με την GPU. Εργαζόμαστε πάνω σε αυτό, αλλά προς το παρόν συνιστούμε λειτουργία χωρίς HDR.</translation>
    </message>
    <message>
        <source>Be advised that using this feature on laptops running on battery power may lead to significant battery drain.</source>
        <translation>Λάβετε υπόψη ότι η χρήση αυτής της λειτουργίας σε φορητούς υπολογιστές που λειτουργούν με μπαταρία μπορεί να εξαντλήσει σημαντικά την μπαταρία.</translation>
    </message>
    <message>
        <source>Stream Resolution Scale</source>
        <translation>Κλίμακα ανάλυσης ροής</translation>
    </message>
    <message>
        <source>Renders the stream below the selected resolution and upscales it on the client.</source>
        <translation>Αποδίδει τη ροή σε χαμηλότερη από την επιλεγμένη ανάλυση και την κλιμακώνει στο πρόγραμμα-πελάτη.</translation>
    </message>
    <message>
        <source>Remote overrides</source>
        <translation>Τιμές για απομακρυσμένη ροή</translation>
    </message>
    <message>
        <source>Used instead of the values above when streaming over the internet.</source>
        <translation>Χρησιμοποιούνται αντί για τις παραπάνω τιμές κατά τη ροή μέσω Διαδικτύου.</translation>
    </message>
    <message>
        <source>Remote Resolution</source>
        <translation>Απομακρυσμένη ανάλυση</translation>
    </message>
    <message>
        <source>Remote Frame Rate</source>
        <translation>Απομακρυσμένος ρυθμός καρέ</translation>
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
        <translation>Η ταυτότητα του %1 έχει αλλάξει από τη σύζευξη: επανεγκαταστάθηκε ή απαντά άλλος υπολογιστής στη διεύθυνσή του. Με νέα σύζευξη θα γίνει αποδεκτή η νέα του ταυτότητα.</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before retrieving games list.</source>
        <translation>Ο υπολογιστής %1 δεν έχει συζευχθεί. Ανοίξτε το Corvantis για σύζευξη πριν ανακτήσετε τη λίστα παιχνιδιών.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Δημιουργία σύνδεσης με τον υπολογιστή...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Σύζευξη... Εισαγάγετε &apos;%1&apos; στο %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Η σύζευξη ολοκληρώθηκε με επιτυχία</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>Το %1 έχει ήδη συζευχθεί</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Αποτυχία σύνδεσης με %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Ο υπολογιστής %1 δεν έχει συζευχθεί. Ανοίξτε το Corvantis για σύζευξη πριν από τη ροή.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Αποτυχία σύνδεσης με %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ο τερματισμός της εφαρμογής απέτυχε, αιτία: %1</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Δημιουργία σύνδεσης με τον υπολογιστή...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Τερματισμός εφαρμογής...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis to pair before streaming.</source>
        <translation>Ο υπολογιστής %1 δεν έχει συζευχθεί. Ανοίξτε το Corvantis για σύζευξη πριν από τη ροή.</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Αποτυχία σύνδεσης με %1</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ο τερματισμός της εφαρμογής απέτυχε, αιτία: %1</translation>
    </message>
    <message>
        <source>Failed to find application %1</source>
        <translation>Δεν βρέθηκε η εφαρμογή %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Δημιουργία σύνδεσης με τον υπολογιστή...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Φόρτωση λίστας εφαρμογών...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Θέλετε σίγουρα να τερματίσετε το %1; Τυχόν μη αποθηκευμένη πρόοδος θα χαθεί.</translation>
    </message>
</context>
<context>
    <name>CommunityLicenseNotice</name>
    <message>
        <source>Open Source and Compatibility Notice</source>
        <translation>Σημείωση για τον ανοιχτό κώδικα και τη συμβατότητα</translation>
    </message>
    <message>
        <source>We know open source is not easy. Every feature, every test, every answer and every maintenance update costs real people their time and effort. Harrowfen follows GPLv3 so that every user can obtain the source, understand the software, change it freely and pass these freedoms on.</source>
        <translation>Γνωρίζουμε ότι ο ανοιχτός κώδικας δεν είναι εύκολος. Κάθε λειτουργία, κάθε δοκιμή, κάθε απάντηση και κάθε ενημέρωση συντήρησης κοστίζει σε πραγματικούς ανθρώπους χρόνο και κόπο. Το Harrowfen ακολουθεί την GPLv3, ώστε κάθε χρήστης να μπορεί να αποκτήσει τον πηγαίο κώδικα, να κατανοήσει το λογισμικό, να το τροποποιήσει ελεύθερα και να μεταδώσει αυτές τις ελευθερίες.</translation>
    </message>
    <message>
        <source>Freedom and Responsibility</source>
        <translation>Ελευθερία και ευθύνη</translation>
    </message>
    <message>
        <source>Keep the original copyright and license notices.</source>
        <translation>Διατηρήστε τις αρχικές σημειώσεις πνευματικών δικαιωμάτων και άδειας χρήσης.</translation>
    </message>
    <message>
        <source>Clearly state what you changed.</source>
        <translation>Αναφέρετε με σαφήνεια τι αλλάξατε.</translation>
    </message>
    <message>
        <source>When distributing modified or binary versions, provide the corresponding source as required by GPLv3.</source>
        <translation>Όταν διανέμετε τροποποιημένες ή εκτελέσιμες εκδόσεις, παρέχετε τον αντίστοιχο πηγαίο κώδικα όπως απαιτεί η GPLv3.</translation>
    </message>
    <message>
        <source>Do not impose additional terms that restrict downstream use, study, modification, or redistribution.</source>
        <translation>Μην επιβάλλετε πρόσθετους όρους που περιορίζουν τη χρήση, τη μελέτη, την τροποποίηση ή την αναδιανομή από τρίτους.</translation>
    </message>
    <message>
        <source>We Will Not Endorse Violations</source>
        <translation>Δεν θα στηρίξουμε παραβιάσεις</translation>
    </message>
    <message>
        <source>For software confirmed to violate the GPL and whose distributors refuse to correct the violation, Harrowfen will not provide dedicated compatibility work, recommendations, promotion, or bundling.</source>
        <translation>Για λογισμικό που αποδεδειγμένα παραβιάζει την GPL και του οποίου οι διανομείς αρνούνται να διορθώσουν την παραβίαση, το Harrowfen δεν θα παρέχει ειδική εργασία συμβατότητας, συστάσεις, προώθηση ή συμπερίληψη σε πακέτα.</translation>
    </message>
    <message>
        <source>This is not about creating conflict. It protects the work of contributors and each user&apos;s right to obtain, inspect, and modify the source.</source>
        <translation>Δεν πρόκειται για δημιουργία σύγκρουσης. Προστατεύει το έργο των συνεισφερόντων και το δικαίωμα κάθε χρήστη να αποκτά, να εξετάζει και να τροποποιεί τον πηγαίο κώδικα.</translation>
    </message>
    <message>
        <source>If a project&apos;s authorization, source availability, or license status cannot yet be verified, the community will remain cautious and welcomes clarification from its developers. We will not label a project as infringing without evidence.</source>
        <translation>Αν η αδειοδότηση, η διαθεσιμότητα του πηγαίου κώδικα ή η κατάσταση άδειας ενός έργου δεν μπορούν ακόμη να επαληθευτούν, η κοινότητα θα παραμείνει επιφυλακτική και καλωσορίζει διευκρινίσεις από τους προγραμματιστές του. Δεν θα χαρακτηρίσουμε κανένα έργο παραβατικό χωρίς αποδείξεις.</translation>
    </message>
    <message>
        <source>Community Agreement</source>
        <translation>Συμφωνία κοινότητας</translation>
    </message>
    <message>
        <source>Within Harrowfen community spaces, using this software for illegal activities, game cheating, the development or distribution of cheats, or conduct that infringes the rights of others is prohibited and will not receive community support.</source>
        <translation>Στους χώρους της κοινότητας Harrowfen απαγορεύεται η χρήση αυτού του λογισμικού για παράνομες δραστηριότητες, εξαπάτηση σε παιχνίδια, ανάπτυξη ή διανομή cheats ή συμπεριφορά που παραβιάζει τα δικαιώματα άλλων, και δεν θα λάβει υποστήριξη από την κοινότητα.</translation>
    </message>
    <message>
        <source>Respect open-source licenses and the copyrights of original authors.</source>
        <translation>Σεβαστείτε τις άδειες ανοιχτού κώδικα και τα πνευματικά δικαιώματα των αρχικών δημιουργών.</translation>
    </message>
    <message>
        <source>Do not promote software confirmed to have unresolved license violations in the community.</source>
        <translation>Μην προωθείτε στην κοινότητα λογισμικό με επιβεβαιωμένες, ανεπίλυτες παραβιάσεις άδειας.</translation>
    </message>
    <message>
        <source>When sharing software, include its project source and license information whenever possible.</source>
        <translation>Όταν μοιράζεστε λογισμικό, συμπεριλαμβάνετε όποτε είναι δυνατόν την πηγή του έργου και τις πληροφορίες άδειας.</translation>
    </message>
    <message>
        <source>Use, improve, and contribute to genuinely free and open-source alternatives.</source>
        <translation>Χρησιμοποιήστε, βελτιώστε και συνεισφέρετε σε πραγματικά ελεύθερες εναλλακτικές ανοιχτού κώδικα.</translation>
    </message>
    <message>
        <source>If a program&apos;s license status is unclear, ask the community before promoting it.</source>
        <translation>Αν η κατάσταση άδειας ενός προγράμματος δεν είναι σαφής, ρωτήστε την κοινότητα πριν το προωθήσετε.</translation>
    </message>
    <message>
        <source>A Final Note</source>
        <translation>Μια τελευταία σημείωση</translation>
    </message>
    <message>
        <source>Software freedom does not sustain itself. It lives on through the persistence of every developer and the choice of every user to respect and protect it. Thank you for helping keep the open-source community free, transparent and welcoming, and for respecting the people who build it.</source>
        <translation>Η ελευθερία του λογισμικού δεν συντηρείται από μόνη της. Ζει χάρη στην επιμονή κάθε προγραμματιστή και στην επιλογή κάθε χρήστη να τη σέβεται και να την προστατεύει. Σας ευχαριστούμε που βοηθάτε την κοινότητα ανοιχτού κώδικα να παραμένει ελεύθερη, διαφανής και φιλόξενη, και που σέβεστε τους ανθρώπους που τη χτίζουν.</translation>
    </message>
    <message>
        <source>— Harrowfen Open Source Community Maintainers</source>
        <translation>— Οι συντηρητές της Κοινότητας Ανοιχτού Κώδικα Harrowfen</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>&quot;%1&quot; is not a host address.</source>
        <translation>Το «%1» δεν είναι διεύθυνση κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Η σύζευξη απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The host is no longer known.</source>
        <translation>Ο κεντρικός υπολογιστής δεν είναι πλέον γνωστός.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Σε σύνδεση</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Συζευγμένο</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Μη συζευγμένο</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Δεν αναφέρθηκε</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Όνομα: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Κατάσταση: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Ενεργή διεύθυνση: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Pair Name: %1</source>
        <translation>Όνομα σύζευξης: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Τοπική διεύθυνση: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Απομακρυσμένη διεύθυνση: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Διεύθυνση IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Χειροκίνητη διεύθυνση: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Διεύθυνση MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Κατάσταση σύζευξης: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Αναγνωριστικό εκτελούμενου παιχνιδιού: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Θύρα HTTPS: %1</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsPage</name>
    <message>
        <source>Display</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Η πλήρης οθόνη προσφέρει συνήθως την καλύτερη απόδοση, αλλά το παράθυρο χωρίς περίγραμμα μπορεί να λειτουργεί καλύτερα με δυνατότητες όπως macOS Spaces, Alt+Tab, εργαλεία στιγμιότυπων οθόνης, επικαλύψεις οθόνης κ.λπ.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Παράθυρο χωρίς περίγραμμα</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Σε παράθυρο</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Συνιστάται)</translation>
    </message>
    <message>
        <source>Stretch presentation</source>
        <translation>Τέντωμα εικόνας</translation>
    </message>
    <message>
        <source>Ignores both client and host PC aspect ratios, which is required for displaying Half-SBS (Side-By-Side) 3D signals to AR/XR devices that only support Full-SBS (usually 1920x1080 per eye, meaning a total resolution of 3840x1080)</source>
        <translation>Αγνοεί τις αναλογίες διαστάσεων τόσο του προγράμματος-πελάτη όσο και του κεντρικού υπολογιστή, κάτι που απαιτείται για την προβολή σημάτων 3D Half-SBS (Side-By-Side) σε συσκευές AR/XR που υποστηρίζουν μόνο Full-SBS (συνήθως 1920x1080 ανά μάτι, δηλαδή συνολική ανάλυση 3840x1080)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Η απενεργοποίηση του V-Sync επιτρέπει καθυστέρηση απόδοσης μικρότερη από ένα καρέ, αλλά μπορεί να προκαλέσει ορατό σκίσιμο εικόνας</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ρυθμός εμφάνισης καρέ</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Ο ρυθμός εμφάνισης καρέ μειώνει τα μικροκολλήματα καθυστερώντας τα καρέ που φτάνουν πολύ νωρίς</translation>
    </message>
    <message>
        <source>Enable V-Sync to use frame pacing.</source>
        <translation>Ενεργοποιήστε το V-Sync για να χρησιμοποιήσετε τον ρυθμό εμφάνισης καρέ.</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Enable HDR</source>
        <translation>Ενεργοποίηση HDR</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Η ροή θα υποστηρίζει HDR, αλλά ορισμένα παιχνίδια ενδέχεται να απαιτούν οθόνη HDR στον κεντρικό υπολογιστή για να ενεργοποιηθεί η λειτουργία HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Η ροή HDR δεν υποστηρίζεται σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>HDR format</source>
        <translation>Μορφή HDR</translation>
    </message>
    <message>
        <source>HDR10 (PQ) is the standard HDR format. HLG offers better compatibility with SDR displays when HDR is not active on the host.</source>
        <translation>Το HDR10 (PQ) είναι η τυπική μορφή HDR. Το HLG προσφέρει καλύτερη συμβατότητα με οθόνες SDR όταν το HDR δεν είναι ενεργό στον κεντρικό υπολογιστή.</translation>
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
        <translation>Corvantis Rq για HarmonyOS</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s cross-platform desktop client for Windows, Linux, macOS, and Steam Link</source>
        <translation>Το διαπλατφορμικό πρόγραμμα-πελάτης επιφάνειας εργασίας του Harrowfen για Windows, Linux, macOS και Steam Link</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s Android client for phones, tablets, TVs, head units, and Meta Quest devices</source>
        <translation>Το πρόγραμμα-πελάτης Android του Harrowfen για τηλέφωνα, tablet, τηλεοράσεις, μονάδες αυτοκινήτου και συσκευές Meta Quest</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native HarmonyOS NEXT client for phones, tablets, and 2-in-1 devices</source>
        <translation>Το εγγενές πρόγραμμα-πελάτης HarmonyOS NEXT του Harrowfen για τηλέφωνα, tablet και συσκευές 2 σε 1</translation>
    </message>
    <message>
        <source>Touch-oriented and controller-friendly Quillmere client for iPhone and iPad</source>
        <translation>Πρόγραμμα-πελάτης Quillmere για iPhone και iPad, σχεδιασμένο για αφή και φιλικό προς χειριστήρια</translation>
    </message>
    <message>
        <source>Harrowfen&apos;s native macOS client with enhanced HDR, audio, clipboard, and input paths</source>
        <translation>Το εγγενές πρόγραμμα-πελάτης macOS του Harrowfen με βελτιωμένο HDR, ήχο, πρόχειρο και είσοδο</translation>
    </message>
    <message>
        <source>Windows x64 / ARM64</source>
        <translation>Windows x64 / ARM64</translation>
    </message>
    <message>
        <source>Android Phone</source>
        <translation>Τηλέφωνο Android</translation>
    </message>
    <message>
        <source>Android Tablet</source>
        <translation>Tablet Android</translation>
    </message>
    <message>
        <source>Android TV / TV Box</source>
        <translation>Android TV / TV Box</translation>
    </message>
    <message>
        <source>Android Head Unit</source>
        <translation>Μονάδα αυτοκινήτου Android</translation>
    </message>
    <message>
        <source>HarmonyOS Phone</source>
        <translation>Τηλέφωνο HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS Tablet</source>
        <translation>Tablet HarmonyOS</translation>
    </message>
    <message>
        <source>HarmonyOS 2-in-1</source>
        <translation>HarmonyOS 2 σε 1</translation>
    </message>
    <message>
        <source>Advanced HDR</source>
        <translation>Προηγμένο HDR</translation>
    </message>
    <message>
        <source>Smart Bitrate</source>
        <translation>Έξυπνος ρυθμός bit</translation>
    </message>
    <message>
        <source>Desktop Collaboration</source>
        <translation>Συνεργασία επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>DualSense Haptics</source>
        <translation>Απτική απόκριση DualSense</translation>
    </message>
    <message>
        <source>Precise Frame Sync</source>
        <translation>Ακριβής συγχρονισμός καρέ</translation>
    </message>
    <message>
        <source>Audio Haptics</source>
        <translation>Απτική απόκριση από ήχο</translation>
    </message>
    <message>
        <source>Super Menu</source>
        <translation>Υπερμενού</translation>
    </message>
    <message>
        <source>Native Touch</source>
        <translation>Εγγενής αφή</translation>
    </message>
    <message>
        <source>Native Pen</source>
        <translation>Εγγενής γραφίδα</translation>
    </message>
    <message>
        <source>HDR Vivid</source>
        <translation>HDR Vivid</translation>
    </message>
    <message>
        <source>Remote Microphone</source>
        <translation>Απομακρυσμένο μικρόφωνο</translation>
    </message>
    <message>
        <source>Gyro Aim</source>
        <translation>Στόχευση με γυροσκόπιο</translation>
    </message>
    <message>
        <source>Touch-oriented Interface</source>
        <translation>Διεπαφή για αφή</translation>
    </message>
    <message>
        <source>Controller Friendly</source>
        <translation>Φιλικό προς χειριστήρια</translation>
    </message>
    <message>
        <source>In-stream Widgets</source>
        <translation>Γραφικά στοιχεία κατά τη ροή</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>Βελτίωση εικόνας</translation>
    </message>
    <message>
        <source>Immersive Audio</source>
        <translation>Καθηλωτικός ήχος</translation>
    </message>
    <message>
        <source>Clipboard Sync</source>
        <translation>Συγχρονισμός προχείρου</translation>
    </message>
    <message>
        <source>Low-latency Input</source>
        <translation>Είσοδος χαμηλής καθυστέρησης</translation>
    </message>
    <message>
        <source>Visit Now</source>
        <translation>Επίσκεψη</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Supported platforms</source>
        <translation>Υποστηριζόμενες πλατφόρμες</translation>
    </message>
    <message>
        <source>Featured capabilities</source>
        <translation>Κύριες δυνατότητες</translation>
    </message>
    <message>
        <source>Official links</source>
        <translation>Επίσημοι σύνδεσμοι</translation>
    </message>
</context>
<context>
    <name>EcosystemSettingsPage</name>
    <message>
        <source>About Harrowfen Open Source Community</source>
        <translation>Σχετικά με την Κοινότητα Ανοιχτού Κώδικα Harrowfen</translation>
    </message>
    <message>
        <source>Built around</source>
        <translation>Βασίζεται σε:</translation>
    </message>
    <message>
        <source>to combine low-latency streaming, precise synchronization, and comprehensive HDR presentation.</source>
        <translation>για να συνδυάσει ροή χαμηλής καθυστέρησης, ακριβή συγχρονισμό και ολοκληρωμένη απόδοση HDR.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Συνδέει:</translation>
    </message>
    <message>
        <source>into one input path for gaming, creation, and remote control.</source>
        <translation>σε μία διαδρομή εισόδου για παιχνίδια, δημιουργία και απομακρυσμένο έλεγχο.</translation>
    </message>
    <message>
        <source>Bring together</source>
        <translation>Συνδυάζει:</translation>
    </message>
    <message>
        <source>to extend streaming from entertainment to creation and collaboration.</source>
        <translation>για να επεκτείνει τη ροή από την ψυχαγωγία στη δημιουργία και τη συνεργασία.</translation>
    </message>
</context>
<context>
    <name>FileMapping</name>
    <message>
        <source>Host files are ready in Explorer.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα στην Εξερεύνηση.</translation>
    </message>
    <message>
        <source>Host files are not mounted for this session.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή δεν έχουν προσαρτηθεί για αυτή τη συνεδρία.</translation>
    </message>
    <message>
        <source>Could not open host files in Explorer.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα των αρχείων του κεντρικού υπολογιστή στην Εξερεύνηση.</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable</source>
        <translation>Η δυνατότητα αντιστοίχισης αρχείων δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Invalid file mapping VFS item id: %1</source>
        <translation>Μη έγκυρο αναγνωριστικό στοιχείου VFS αντιστοίχισης αρχείων: %1</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα.</translation>
    </message>
    <message>
        <source>Host files are ready. Some large or deep items were skipped.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα. Ορισμένα μεγάλα ή πολύ βαθιά ένθετα στοιχεία παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>Host files are ready in Explorer. Some large or deep items were skipped.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα στην Εξερεύνηση. Ορισμένα μεγάλα ή πολύ βαθιά ένθετα στοιχεία παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>Host files are unavailable.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή δεν είναι διαθέσιμα.</translation>
    </message>
    <message>
        <source>Could not refresh the local host files snapshot.</source>
        <translation>Δεν ήταν δυνατή η ανανέωση του τοπικού στιγμιότυπου των αρχείων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Could not create the local host files snapshot.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του τοπικού στιγμιότυπου των αρχείων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Host files could not be copied.</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή των αρχείων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Could not write local file: %1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή τοπικού αρχείου: %1</translation>
    </message>
    <message>
        <source>Corvantis&apos;s built-in host files browser is not available yet.</source>
        <translation>Η ενσωματωμένη περιήγηση αρχείων κεντρικού υπολογιστή του Corvantis δεν είναι ακόμη διαθέσιμη.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted without an active host session.</source>
        <translation>Δεν είναι δυνατή η προσάρτηση των αρχείων του κεντρικού υπολογιστή χωρίς ενεργή συνεδρία με τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Host files cannot be mounted because the remote file tree is unavailable.</source>
        <translation>Δεν είναι δυνατή η προσάρτηση των αρχείων του κεντρικού υπολογιστή, επειδή το απομακρυσμένο δέντρο αρχείων δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>No host files mount provider is available.</source>
        <translation>Δεν υπάρχει διαθέσιμη υπηρεσία προσάρτησης για τα αρχεία του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>File mapping protocol client is not available</source>
        <translation>Το πρόγραμμα-πελάτης του πρωτοκόλλου αντιστοίχισης αρχείων δεν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>Shared folder was not found</source>
        <translation>Ο κοινόχρηστος φάκελος δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Remote item was not found</source>
        <translation>Το απομακρυσμένο στοιχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Cannot open a directory for reading</source>
        <translation>Δεν είναι δυνατό το άνοιγμα φακέλου για ανάγνωση</translation>
    </message>
    <message>
        <source>Read handle is not open</source>
        <translation>Ο δείκτης ανάγνωσης δεν είναι ανοιχτός</translation>
    </message>
    <message>
        <source>Cannot read a directory</source>
        <translation>Δεν είναι δυνατή η ανάγνωση φακέλου</translation>
    </message>
    <message>
        <source>Could not open the host files folder.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του φακέλου με τα αρχεία του κεντρικού υπολογιστή.</translation>
    </message>
</context>
<context>
    <name>FileMappingClient</name>
    <message>
        <source>Capability response was not valid JSON: %1</source>
        <translation>Η απάντηση δυνατοτήτων δεν ήταν έγκυρο JSON: %1</translation>
    </message>
    <message>
        <source>Missing host address, HTTPS port, certificate, or UUID</source>
        <translation>Λείπει η διεύθυνση, η θύρα HTTPS, το πιστοποιητικό ή το UUID του κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Timed out while fetching file mapping capability</source>
        <translation>Λήξη χρόνου κατά την ανάκτηση της δυνατότητας αντιστοίχισης αρχείων</translation>
    </message>
    <message>
        <source>File mapping capability response is too large</source>
        <translation>Η απάντηση της δυνατότητας αντιστοίχισης αρχείων είναι πολύ μεγάλη</translation>
    </message>
    <message>
        <source>File mapping host certificate mismatch</source>
        <translation>Αναντιστοιχία πιστοποιητικού κεντρικού υπολογιστή για την αντιστοίχιση αρχείων</translation>
    </message>
    <message>
        <source>File mapping capability redirects are not allowed</source>
        <translation>Δεν επιτρέπονται ανακατευθύνσεις για τη δυνατότητα αντιστοίχισης αρχείων</translation>
    </message>
    <message>
        <source>Capability request failed with HTTP %1: %2</source>
        <translation>Το αίτημα δυνατοτήτων απέτυχε με HTTP %1: %2</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade was rejected: %1</source>
        <translation>Η αναβάθμιση WebSocket της αντιστοίχισης αρχείων απορρίφθηκε: %1</translation>
    </message>
    <message>
        <source>File mapping WebSocket accept header is invalid</source>
        <translation>Η κεφαλίδα accept του WebSocket αντιστοίχισης αρχείων δεν είναι έγκυρη</translation>
    </message>
    <message>
        <source>File mapping WebSocket upgrade response is too large</source>
        <translation>Η απάντηση αναβάθμισης WebSocket της αντιστοίχισης αρχείων είναι πολύ μεγάλη</translation>
    </message>
    <message>
        <source>Timed out waiting for file mapping WebSocket upgrade</source>
        <translation>Λήξη χρόνου αναμονής για την αναβάθμιση WebSocket της αντιστοίχισης αρχείων</translation>
    </message>
    <message>
        <source>File mapping capability is unavailable: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</source>
        <translation>Η δυνατότητα αντιστοίχισης αρχείων δεν είναι διαθέσιμη: ok=%1 enabled=%2 listening=%3 port=%4 error=%5</translation>
    </message>
    <message>
        <source>File mapping session URL is invalid</source>
        <translation>Το URL της συνεδρίας αντιστοίχισης αρχείων δεν είναι έγκυρο</translation>
    </message>
    <message>
        <source>Timed out while opening file mapping TLS connection</source>
        <translation>Λήξη χρόνου κατά το άνοιγμα της σύνδεσης TLS αντιστοίχισης αρχείων</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket upgrade request</source>
        <translation>Αποτυχία εγγραφής του αιτήματος αναβάθμισης WebSocket αντιστοίχισης αρχείων</translation>
    </message>
    <message>
        <source>File mapping WebSocket session is not connected</source>
        <translation>Η συνεδρία WebSocket αντιστοίχισης αρχείων δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>Failed to write file mapping WebSocket message</source>
        <translation>Αποτυχία εγγραφής του μηνύματος WebSocket αντιστοίχισης αρχείων</translation>
    </message>
    <message>
        <source>A file mapping RPC is already in progress</source>
        <translation>Μια κλήση RPC αντιστοίχισης αρχείων βρίσκεται ήδη σε εξέλιξη</translation>
    </message>
    <message>
        <source>File mapping RPC response ID does not match the request</source>
        <translation>Το αναγνωριστικό απάντησης RPC αντιστοίχισης αρχείων δεν ταιριάζει με το αίτημα</translation>
    </message>
    <message>
        <source>Unexpected file mapping RPC response: %1</source>
        <translation>Μη αναμενόμενη απάντηση RPC αντιστοίχισης αρχείων: %1</translation>
    </message>
    <message>
        <source>File mapping RPC returned an error</source>
        <translation>Η κλήση RPC αντιστοίχισης αρχείων επέστρεψε σφάλμα</translation>
    </message>
    <message>
        <source>Unsupported WebSocket frame flags</source>
        <translation>Μη υποστηριζόμενες σημαίες πλαισίου WebSocket</translation>
    </message>
    <message>
        <source>Masked WebSocket frame received from host</source>
        <translation>Λήφθηκε πλαίσιο WebSocket με μάσκα από τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>Unexpected WebSocket opcode %1</source>
        <translation>Μη αναμενόμενος κωδικός λειτουργίας WebSocket %1</translation>
    </message>
    <message>
        <source>Invalid WebSocket frame length</source>
        <translation>Μη έγκυρο μήκος πλαισίου WebSocket</translation>
    </message>
    <message>
        <source>WebSocket frame is too large</source>
        <translation>Το πλαίσιο WebSocket είναι πολύ μεγάλο</translation>
    </message>
    <message>
        <source>Invalid WebSocket control frame</source>
        <translation>Μη έγκυρο πλαίσιο ελέγχου WebSocket</translation>
    </message>
    <message>
        <source>WebSocket closed by host</source>
        <translation>Το WebSocket έκλεισε από τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>WebSocket message is too large</source>
        <translation>Το μήνυμα WebSocket είναι πολύ μεγάλο</translation>
    </message>
    <message>
        <source>Unexpected WebSocket text frame</source>
        <translation>Μη αναμενόμενο πλαίσιο κειμένου WebSocket</translation>
    </message>
    <message>
        <source>Unexpected WebSocket continuation frame</source>
        <translation>Μη αναμενόμενο πλαίσιο συνέχειας WebSocket</translation>
    </message>
    <message>
        <source>WebSocket text was not valid UTF-8</source>
        <translation>Το κείμενο WebSocket δεν ήταν έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>Timed out waiting for WebSocket frame</source>
        <translation>Λήξη χρόνου αναμονής για πλαίσιο WebSocket</translation>
    </message>
    <message>
        <source>Failed to write WebSocket pong</source>
        <translation>Αποτυχία εγγραφής pong WebSocket</translation>
    </message>
    <message>
        <source>WebSocket reply was not valid JSON: %1</source>
        <translation>Η απάντηση WebSocket δεν ήταν έγκυρο JSON: %1</translation>
    </message>
</context>
<context>
    <name>FileMappingUx</name>
    <message>
        <source>Unexpected file mapping smoke response: hello=%1 list=%2 read=%3</source>
        <translation>Μη αναμενόμενη απάντηση δοκιμής αντιστοίχισης αρχείων: hello=%1 list=%2 read=%3</translation>
    </message>
    <message>
        <source>No host folders are shared. On the host PC, right-click a folder and share it with Corvantis.</source>
        <translation>Δεν υπάρχουν κοινόχρηστοι φάκελοι στον κεντρικό υπολογιστή. Στον κεντρικό υπολογιστή, κάντε δεξί κλικ σε έναν φάκελο και μοιραστείτε τον με το Corvantis.</translation>
    </message>
    <message>
        <source>Host file sharing is enabled but not ready yet.</source>
        <translation>Η κοινή χρήση αρχείων του κεντρικού υπολογιστή είναι ενεργή, αλλά δεν είναι ακόμη έτοιμη.</translation>
    </message>
    <message>
        <source>Host file sharing is waiting for a session token. Try again in a moment.</source>
        <translation>Η κοινή χρήση αρχείων του κεντρικού υπολογιστή περιμένει διακριτικό συνεδρίας. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Μη κοινόχρηστα</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Host file sharing could not be checked: %1</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος της κοινής χρήσης αρχείων του κεντρικού υπολογιστή: %1</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Host files are ready. Shared folders are read-only in this session.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα. Οι κοινόχρηστοι φάκελοι είναι μόνο για ανάγνωση σε αυτή τη συνεδρία.</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα των αρχείων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Host files could not be connected: %1</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τα αρχεία του κεντρικού υπολογιστή: %1</translation>
    </message>
    <message>
        <source>Host files root could not be listed: %1</source>
        <translation>Δεν ήταν δυνατή η εμφάνιση του ριζικού φακέλου των αρχείων του κεντρικού υπολογιστή: %1</translation>
    </message>
    <message>
        <source>Host files could not be prepared.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία των αρχείων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>This host does not offer file sharing.</source>
        <translation>Αυτός ο κεντρικός υπολογιστής δεν προσφέρει κοινή χρήση αρχείων.</translation>
    </message>
</context>
<context>
    <name>GamepadKeyboard</name>
    <message>
        <source>On-Screen Keyboard</source>
        <translation>Πληκτρολόγιο οθόνης</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Διάστημα</translation>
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
        <translation>Προφίλ φωτεινότητας HDR</translation>
    </message>
    <message>
        <source>Controls the display metadata used by Tolvane Duduveri&apos;s virtual display.</source>
        <translation>Ελέγχει τα μεταδεδομένα οθόνης που χρησιμοποιεί η εικονική οθόνη του Tolvane Duduveri.</translation>
    </message>
    <message>
        <source>HDR active</source>
        <translation>HDR ενεργό</translation>
    </message>
    <message>
        <source>Enable HDR to use</source>
        <translation>Ενεργοποιήστε το HDR για χρήση</translation>
    </message>
    <message>
        <source>Use host defaults</source>
        <translation>Χρήση προεπιλογών κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Detect client display automatically</source>
        <translation>Αυτόματος εντοπισμός οθόνης προγράμματος-πελάτη</translation>
    </message>
    <message>
        <source>Set brightness manually</source>
        <translation>Χειροκίνητη ρύθμιση φωτεινότητας</translation>
    </message>
    <message>
        <source>No brightness values are sent. Tolvane Duduveri will use its configured defaults.</source>
        <translation>Δεν αποστέλλονται τιμές φωτεινότητας. Το Tolvane Duduveri θα χρησιμοποιήσει τις ρυθμισμένες προεπιλογές του.</translation>
    </message>
    <message>
        <source>The HDR display is detected when streaming starts. Automatic detection is currently available on Windows.</source>
        <translation>Η οθόνη HDR εντοπίζεται κατά την έναρξη της ροής. Ο αυτόματος εντοπισμός είναι προς το παρόν διαθέσιμος στα Windows.</translation>
    </message>
    <message>
        <source>Use calibrated values when display detection is unavailable or reports inaccurate metadata.</source>
        <translation>Χρησιμοποιήστε βαθμονομημένες τιμές όταν ο εντοπισμός οθόνης δεν είναι διαθέσιμος ή αναφέρει ανακριβή μεταδεδομένα.</translation>
    </message>
    <message>
        <source>Peak brightness</source>
        <translation>Μέγιστη φωτεινότητα</translation>
    </message>
    <message>
        <source>nits</source>
        <translation>nits</translation>
    </message>
    <message>
        <source>Minimum brightness</source>
        <translation>Ελάχιστη φωτεινότητα</translation>
    </message>
    <message>
        <source>Full-frame brightness</source>
        <translation>Φωτεινότητα πλήρους καρέ</translation>
    </message>
    <message>
        <source>HDR luminance range</source>
        <translation>Εύρος φωτεινότητας HDR</translation>
    </message>
    <message>
        <source>Perceptual PQ scale · drag the markers to adjust. Positions show HDR signal levels, not actual screen brightness.</source>
        <translation>Αντιληπτική κλίμακα PQ · σύρετε τους δείκτες για ρύθμιση. Οι θέσεις δείχνουν επίπεδα σήματος HDR, όχι την πραγματική φωτεινότητα της οθόνης.</translation>
    </message>
    <message>
        <source>SDR white</source>
        <translation>Λευκό SDR</translation>
    </message>
    <message>
        <source>PQ limit</source>
        <translation>Όριο PQ</translation>
    </message>
    <message>
        <source>Full frame</source>
        <translation>Πλήρες καρέ</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Μέγιστη</translation>
    </message>
    <message>
        <source>Enter values in this order: minimum ≤ full-frame ≤ peak brightness.</source>
        <translation>Εισαγάγετε τις τιμές με αυτή τη σειρά: ελάχιστη ≤ πλήρους καρέ ≤ μέγιστη φωτεινότητα.</translation>
    </message>
    <message>
        <source>HDR not supported</source>
        <translation>Το HDR δεν υποστηρίζεται</translation>
    </message>
</context>
<context>
    <name>HostTileMenu</name>
    <message>
        <source>View All Apps</source>
        <translation>Όλες οι εφαρμογές</translation>
    </message>
    <message>
        <source>PC Status: %1</source>
        <translation>Κατάσταση υπολογιστή: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Σε σύνδεση</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Select Connection IP</source>
        <translation>Επιλογή IP σύνδεσης</translation>
    </message>
    <message>
        <source>Wake PC</source>
        <translation>Αφύπνιση υπολογιστή</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Έλεγχος δικτύου</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Μετονομασία υπολογιστή</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Διαγραφή υπολογιστή</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Only local image files can be used as backgrounds</source>
        <translation>Ως φόντο μπορούν να χρησιμοποιηθούν μόνο τοπικά αρχεία εικόνας</translation>
    </message>
    <message>
        <source>The selected image file is unavailable</source>
        <translation>Το επιλεγμένο αρχείο εικόνας δεν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>Unsupported image format</source>
        <translation>Μη υποστηριζόμενη μορφή εικόνας</translation>
    </message>
    <message>
        <source>Unable to decode the selected image</source>
        <translation>Δεν ήταν δυνατή η αποκωδικοποίηση της επιλεγμένης εικόνας</translation>
    </message>
    <message>
        <source>Invalid background image URL</source>
        <translation>Μη έγκυρο URL εικόνας φόντου</translation>
    </message>
    <message>
        <source>The background image is larger than 20 MiB</source>
        <translation>Η εικόνα φόντου είναι μεγαλύτερη από 20 MiB</translation>
    </message>
    <message>
        <source>Background server returned an empty response</source>
        <translation>Ο διακομιστής φόντου επέστρεψε κενή απάντηση</translation>
    </message>
    <message>
        <source>Unable to load the background image. Please try another image.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της εικόνας φόντου. Δοκιμάστε άλλη εικόνα.</translation>
    </message>
    <message>
        <source>Unable to decode background image</source>
        <translation>Δεν ήταν δυνατή η αποκωδικοποίηση της εικόνας φόντου</translation>
    </message>
    <message>
        <source>The background image is no longer available. Please refresh it and try again.</source>
        <translation>Η εικόνα φόντου δεν είναι πλέον διαθέσιμη. Ανανεώστε και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Unable to create the background export directory</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου εξαγωγής φόντων</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου</translation>
    </message>
</context>
<context>
    <name>LegacySettingsPage</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Αυτόματα (Συνιστάται)</translation>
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
        <translation>Κωδικοποιητής βίντεο</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ρυθμίσεις ήχου</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Διαμόρφωση ήχου</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Στερεοφωνικό</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Ήχος surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Ήχος surround 7.1</translation>
    </message>
    <message>
        <source>7.1.4 surround sound</source>
        <translation>Ήχος surround 7.1.4</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Σίγαση ηχείων κεντρικού υπολογιστή κατά τη ροή</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Πρέπει να επανεκκινήσετε κάθε παιχνίδι σε εξέλιξη για να εφαρμοστεί αυτή η ρύθμιση</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis is not the active window</source>
        <translation>Σίγαση ροής ήχου όταν το Corvantis δεν είναι το ενεργό παράθυρο</translation>
    </message>
    <message>
        <source>Mutes Corvantis&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Κάνει σίγαση του ήχου του Corvantis όταν φεύγετε από τη ροή με Alt+Tab ή κάνετε κλικ σε άλλο παράθυρο.</translation>
    </message>
    <message>
        <source>Enable microphone streaming (test)</source>
        <translation>Ενεργοποίηση ροής μικροφώνου (δοκιμαστικό)</translation>
    </message>
    <message>
        <source>Screen Combination Mode</source>
        <translation>Λειτουργία συνδυασμού οθονών</translation>
    </message>
    <message>
        <source>Duduveri Tolvane display control</source>
        <translation>Έλεγχος οθόνης Duduveri Tolvane</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ρυθμίσεις κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Βελτιστοποίηση ρυθμίσεων παιχνιδιού για ροή</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Τερματισμός εφαρμογής στον κεντρικό υπολογιστή μετά τη λήξη της ροής</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Θα κλείσει η εφαρμογή ή το παιχνίδι που μεταδίδετε όταν τερματίσετε τη ροή. Θα χάσετε τυχόν μη αποθηκευμένη πρόοδο!</translation>
    </message>
    <message>
        <source>Choose a background image</source>
        <translation>Επιλέξτε εικόνα φόντου</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp *.bmp)</source>
        <translation>Αρχεία εικόνας (*.jpg *.jpeg *.png *.webp *.bmp)</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Ρυθμίσεις λογισμικού</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Window display mode</source>
        <translation>Λειτουργία εμφάνισης παραθύρου</translation>
    </message>
    <message>
        <source>Choose how Corvantis opens when the application starts.</source>
        <translation>Επιλέξτε πώς ανοίγει το Corvantis κατά την εκκίνηση της εφαρμογής.</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Σε παράθυρο</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Μεγιστοποιημένο</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Remember window position and size</source>
        <translation>Απομνημόνευση θέσης και μεγέθους παραθύρου</translation>
    </message>
    <message>
        <source>Restore the previous window position and size the next time Corvantis starts.</source>
        <translation>Επαναφέρει την προηγούμενη θέση και το μέγεθος του παραθύρου την επόμενη φορά που θα ξεκινήσει το Corvantis.</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Εικόνα φόντου</translation>
    </message>
    <message>
        <source>Choose the background shown on the computer list and shared application pages.</source>
        <translation>Επιλέξτε το φόντο που εμφανίζεται στη λίστα υπολογιστών και στις κοινές σελίδες εφαρμογών.</translation>
    </message>
    <message>
        <source>Background source</source>
        <translation>Πηγή φόντου</translation>
    </message>
    <message>
        <source>Choose photography, Anime, a custom API, a local image, or no background.</source>
        <translation>Επιλέξτε φωτογραφία, Anime, προσαρμοσμένο API, τοπική εικόνα ή καθόλου φόντο.</translation>
    </message>
    <message>
        <source>Photography (Lorem Picsum)</source>
        <translation>Φωτογραφία (Lorem Picsum)</translation>
    </message>
    <message>
        <source>Anime (Pipw)</source>
        <translation>Anime (Pipw)</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Προσαρμοσμένο API</translation>
    </message>
    <message>
        <source>Local image</source>
        <translation>Τοπική εικόνα</translation>
    </message>
    <message>
        <source>No background</source>
        <translation>Χωρίς φόντο</translation>
    </message>
    <message>
        <source>Background overlay opacity</source>
        <translation>Αδιαφάνεια σκίασης φόντου</translation>
    </message>
    <message>
        <source>Adjust the opacity of the dark overlay on background images. 0% keeps the image clear; 100% makes it fully dark.</source>
        <translation>Ρυθμίστε την αδιαφάνεια της σκούρας επικάλυψης στις εικόνες φόντου. Το 0% αφήνει την εικόνα καθαρή· το 100% τη σκουραίνει πλήρως.</translation>
    </message>
    <message>
        <source>Background image API</source>
        <translation>API εικόνας φόντου</translation>
    </message>
    <message>
        <source>Enter an image API or a direct image URL. Leaving it empty restores Photography.</source>
        <translation>Εισαγάγετε ένα API εικόνων ή ένα άμεσο URL εικόνας. Αν το αφήσετε κενό, επαναφέρεται η Φωτογραφία.</translation>
    </message>
    <message>
        <source>Local background image</source>
        <translation>Τοπική εικόνα φόντου</translation>
    </message>
    <message>
        <source>Choose a JPG, PNG, WebP, or BMP image. You can also drag one image onto the computer list to replace the background.</source>
        <translation>Επιλέξτε μια εικόνα JPG, PNG, WebP ή BMP. Μπορείτε επίσης να σύρετε μια εικόνα στη λίστα υπολογιστών για να αντικαταστήσετε το φόντο.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Επιλογή εικόνας</translation>
    </message>
    <message>
        <source>Restore default background</source>
        <translation>Επαναφορά προεπιλεγμένου φόντου</translation>
    </message>
    <message>
        <source>Clear the custom API and local image, then return to Photography.</source>
        <translation>Διαγράφει το προσαρμοσμένο API και την τοπική εικόνα και επιστρέφει στη Φωτογραφία.</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Επαναφορά προεπιλογής</translation>
    </message>
    <message>
        <source>Notifications and integrations</source>
        <translation>Ειδοποιήσεις και ενσωματώσεις</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Εμφάνιση προειδοποιήσεων ποιότητας σύνδεσης</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Εμφάνιση προειδοποιήσεων διαμόρφωσης</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Ενσωμάτωση Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Ενημερώνει την κατάστασή σας στο Discord με το όνομα του παιχνιδιού που μεταδίδετε.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Διατήρηση της οθόνης ενεργής κατά τη ροή</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Αποτρέπει την εκκίνηση της προφύλαξης οθόνης ή την αναστολή της οθόνης κατά τη ροή.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Αυτόματος έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Check for new versions of Corvantis when the app starts.</source>
        <translation>Ελέγχει για νέες εκδόσεις του Corvantis κατά την εκκίνηση της εφαρμογής.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ποντίκι</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Βελτιστοποίηση ποντικιού για απομακρυσμένη επιφάνεια εργασίας αντί για παιχνίδια</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Επιτρέπει ομαλό έλεγχο του ποντικιού χωρίς δέσμευση του δείκτη του προγράμματος-πελάτη. Ιδανικό για χρήση απομακρυσμένης επιφάνειας εργασίας, αλλά δεν λειτουργεί στα περισσότερα παιχνίδια.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Μπορείτε να το εναλλάσσετε κατά τη ροή με Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>ΣΗΜΕΙΩΣΗ: Λόγω σφάλματος στο GeForce Experience, αυτή η επιλογή ίσως δεν λειτουργεί σωστά αν ο κεντρικός υπολογιστής έχει πολλές οθόνες.</translation>
    </message>
    <message>
        <source>Show local cursor</source>
        <translation>Εμφάνιση τοπικού δείκτη</translation>
    </message>
    <message>
        <source>This makes the client&apos;s mouse cursor visible in the stream.</source>
        <translation>Κάνει ορατό τον δείκτη ποντικιού του προγράμματος-πελάτη στη ροή.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+C.</source>
        <translation>Μπορείτε να το εναλλάσσετε κατά τη ροή με Ctrl+Alt+Shift+C.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Εναλλαγή αριστερού και δεξιού κουμπιού ποντικιού</translation>
    </message>
    <message>
        <source>Swap Alt and Win keys</source>
        <translation>Εναλλαγή πλήκτρων Alt και Win</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Αντιστροφή κατεύθυνσης κύλισης ποντικιού</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Δέσμευση συντομεύσεων πληκτρολογίου συστήματος</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Επιτρέπει τη δέσμευση συντομεύσεων πληκτρολογίου σε επίπεδο συστήματος, όπως το Alt+Tab, που κανονικά θα χειριζόταν το λειτουργικό σύστημα του προγράμματος-πελάτη κατά τη ροή.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis.</source>
        <translation>ΣΗΜΕΙΩΣΗ: Ορισμένες συντομεύσεις, όπως το Ctrl+Alt+Del στα Windows, δεν μπορούν να υποκλαπούν από καμία εφαρμογή, ούτε από το Corvantis.</translation>
    </message>
    <message>
        <source>Capture mode</source>
        <translation>Λειτουργία δέσμευσης</translation>
    </message>
    <message>
        <source>Choose when system keyboard shortcuts are captured.</source>
        <translation>Επιλέξτε πότε δεσμεύονται οι συντομεύσεις πληκτρολογίου συστήματος.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>σε πλήρη οθόνη</translation>
    </message>
    <message>
        <source>always</source>
        <translation>πάντα</translation>
    </message>
    <message>
        <source>Touch input</source>
        <translation>Είσοδος αφής</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Χρήση οθόνης αφής ως εικονικής επιφάνειας αφής</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Όταν είναι επιλεγμένο, η οθόνη αφής λειτουργεί ως επιφάνεια αφής. Όταν δεν είναι, η οθόνη αφής ελέγχει απευθείας τον δείκτη του ποντικιού.</translation>
    </message>
    <message>
        <source>Use precision touchpad input when available</source>
        <translation>Χρήση εισόδου επιφάνειας αφής ακριβείας όταν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Sends native multi-touch trackpad contacts to compatible Duduveri hosts. Unsupported devices and hosts fall back to pointer input. Changes apply to the next stream.</source>
        <translation>Στέλνει εγγενείς επαφές πολλαπλής αφής επιφάνειας αφής σε συμβατούς κεντρικούς υπολογιστές Duduveri. Οι μη υποστηριζόμενες συσκευές και κεντρικοί υπολογιστές επιστρέφουν σε είσοδο δείκτη. Οι αλλαγές ισχύουν από την επόμενη ροή.</translation>
    </message>
    <message>
        <source>DualSense haptics</source>
        <translation>Απτική απόκριση DualSense</translation>
    </message>
    <message>
        <source>Sends the original authored PCM to channels 3 and 4 of a USB-connected DualSense. The endpoint is checked before connecting. Changes apply to the next stream.</source>
        <translation>Στέλνει το αρχικό PCM του παιχνιδιού στα κανάλια 3 και 4 ενός DualSense συνδεδεμένου μέσω USB. Το τελικό σημείο ελέγχεται πριν από τη σύνδεση. Οι αλλαγές ισχύουν από την επόμενη ροή.</translation>
    </message>
    <message>
        <source>Receives a compact analyzed haptics signal and renders it through the connected controller&apos;s vibration motors. Changes apply to the next stream.</source>
        <translation>Λαμβάνει ένα συμπαγές, αναλυμένο σήμα απτικής απόκρισης και το αποδίδει μέσω των μοτέρ δόνησης του συνδεδεμένου χειριστηρίου. Οι αλλαγές ισχύουν από την επόμενη ροή.</translation>
    </message>
    <message>
        <source>Physical DualSense (native HD haptics)</source>
        <translation>Φυσικό DualSense (εγγενής απτική απόκριση HD)</translation>
    </message>
    <message>
        <source>Simulated DualSense (analyzed vibration)</source>
        <translation>Προσομοιωμένο DualSense (αναλυμένη δόνηση)</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ρυθμίσεις χειριστηρίου</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Εναλλαγή κουμπιών A/B και X/Y χειριστηρίου</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Αλλάζει τη διάταξη κουμπιών των χειριστηρίων σε στυλ Nintendo</translation>
    </message>
    <message>
        <source>Joystick deadzone</source>
        <translation>Νεκρή ζώνη μοχλού</translation>
    </message>
    <message>
        <source>Ignores stick deflections below this percentage, e.g. to compensate for a drifting stick. 0% sends stick input unmodified.</source>
        <translation>Αγνοεί κινήσεις του μοχλού κάτω από αυτό το ποσοστό, π.χ. για αντιστάθμιση μοχλού με drift. Στο 0% η είσοδος του μοχλού αποστέλλεται αμετάβλητη.</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Το χειριστήριο #1 πάντα συνδεδεμένο</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Διατηρεί ένα χειριστήριο πάντα συνδεδεμένο στον κεντρικό υπολογιστή, ακόμη κι αν δεν είναι συνδεδεμένο κανένα χειριστήριο σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Ενεργοποιήστε αυτή την επιλογή μόνο όταν μεταδίδετε παιχνίδι που δεν υποστηρίζει σύνδεση χειριστηρίων μετά την εκκίνηση.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;%1&apos; button</source>
        <translation>Έλεγχος ποντικιού με χειριστήριο κρατώντας πατημένο το κουμπί &apos;%1&apos;</translation>
    </message>
    <message>
        <source>While this is off, holding %1 opens the in-stream overlay menu instead.</source>
        <translation>Όταν αυτό είναι απενεργοποιημένο, κρατώντας πατημένο το %1 ανοίγει αντί γι&apos; αυτό το μενού επικάλυψης της ροής.</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis is in the background</source>
        <translation>Επεξεργασία εισόδου χειριστηρίου όταν το Corvantis είναι στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Allows Corvantis to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Επιτρέπει στο Corvantis να λαμβάνει την είσοδο χειριστηρίων ακόμη κι όταν δεν είναι το ενεργό παράθυρο</translation>
    </message>
    <message>
        <source>Gamepad quit combo</source>
        <translation>Συνδυασμός εξόδου χειριστηρίου</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Προεπιλογή)</translation>
    </message>
    <message>
        <source>Choose which button combination exits streaming. Use alternatives if the default doesn&apos;t work on your device.</source>
        <translation>Επιλέξτε ποιος συνδυασμός κουμπιών τερματίζει τη ροή. Χρησιμοποιήστε εναλλακτικό αν ο προεπιλεγμένος δεν λειτουργεί στη συσκευή σας.</translation>
    </message>
    <message>
        <source>Video pipeline</source>
        <translation>Διοχέτευση βίντεο</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Αποκωδικοποιητής βίντεο</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Επιβολή αποκωδικοποίησης λογισμικού</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Επιβολή αποκωδικοποίησης υλικού</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Μηχανή απόδοσης</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4</source>
        <translation>Ενεργοποίηση YUV 4:4:4</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Καλό για ροή επιφάνειας εργασίας και παιχνιδιών με πολύ κείμενο, αλλά δεν συνιστάται για γρήγορα παιχνίδια.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Αυτόματη εύρεση υπολογιστών στο τοπικό δίκτυο (Συνιστάται)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Αυτόματος εντοπισμός αποκλεισμένων συνδέσεων (Συνιστάται)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Διαγνωστικά</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Εμφάνιση στατιστικών απόδοσης κατά τη ροή</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Εμφανίζει πληροφορίες απόδοσης της ροής σε πραγματικό χρόνο κατά τη ροή.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using %1 or %2.</source>
        <translation>Μπορείτε να το εναλλάσσετε ανά πάσα στιγμή κατά τη ροή με %1 ή %2.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Η επικάλυψη απόδοσης δεν υποστηρίζεται στο Steam Link ή στο Raspberry Pi.</translation>
    </message>
    <message>
        <source>Overlay menu position</source>
        <translation>Θέση μενού επικάλυψης</translation>
    </message>
    <message>
        <source>With a gamepad connected, holding %1 also opens the menu while this is not Disabled (requires Gamepad Mouse to be off).</source>
        <translation>Με συνδεδεμένο χειριστήριο, κρατώντας πατημένο το %1 ανοίγει επίσης το μενού, εφόσον αυτό δεν είναι Απενεργοποιημένο (απαιτείται το Ποντίκι χειριστηρίου να είναι ανενεργό).</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Πάνω άκρη</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Δεξιά άκρη</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Αριστερή άκρη</translation>
    </message>
    <message>
        <source>Floating button (default)</source>
        <translation>Αιωρούμενο κουμπί (προεπιλογή)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Λείπει η συσκευή καταγραφής ήχου. Η επανεγκατάσταση του GeForce Experience θα λύσει αυτό το σφάλμα.</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboardHint</name>
    <message>
        <source>No keyboard? Press %1 to open the on-screen keyboard.</source>
        <translation>Δεν έχετε πληκτρολόγιο; Πατήστε %1 για να ανοίξει το πληκτρολόγιο οθόνης.</translation>
    </message>
</context>
<context>
    <name>OverlayMenuPanel</name>
    <message>
        <source>Overlay Menu</source>
        <translation>Μενού επικάλυψης</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>Γρήγορες ενέργειες</translation>
    </message>
    <message>
        <source>Menu Position</source>
        <translation>Θέση μενού</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Ρυθμός bit</translation>
    </message>
    <message>
        <source>Host Files</source>
        <translation>Αρχεία κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>USB Devices</source>
        <translation>Συσκευές USB</translation>
    </message>
    <message>
        <source>Activate device</source>
        <translation>Ενεργοποίηση συσκευής</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Εναλλαγή πλήρους οθόνης</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Gamepad Mouse</source>
        <translation>Ποντίκι χειριστηρίου</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Έξοδος από το Corvantis</translation>
    </message>
    <message>
        <source>Performance Stats</source>
        <translation>Στατιστικά απόδοσης</translation>
    </message>
    <message>
        <source>Mouse Mode</source>
        <translation>Λειτουργία ποντικιού</translation>
    </message>
    <message>
        <source>Show/Hide Cursor</source>
        <translation>Εμφάνιση/απόκρυψη δείκτη</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Ungrab Mouse</source>
        <translation>Απελευθέρωση ποντικιού</translation>
    </message>
    <message>
        <source>Paste Clipboard</source>
        <translation>Επικόλληση προχείρου</translation>
    </message>
    <message>
        <source>Pointer Region Lock</source>
        <translation>Κλείδωμα περιοχής δείκτη</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Πάνω άκρη</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Δεξιά άκρη</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Αριστερή άκρη</translation>
    </message>
    <message>
        <source>Floating button</source>
        <translation>Αιωρούμενο κουμπί</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Δεν βρέθηκαν συσκευές</translation>
    </message>
    <message>
        <source>Connecting — select to cancel</source>
        <translation>Σύνδεση — επιλέξτε για ακύρωση</translation>
    </message>
    <message>
        <source>Connected — select to release</source>
        <translation>Συνδεδεμένο — επιλέξτε για αποδέσμευση</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Αποδέσμευση</translation>
    </message>
    <message>
        <source>Select to activate</source>
        <translation>Επιλέξτε για ενεργοποίηση</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>PairingSave</name>
    <message>
        <source>The client identity could not be saved to %1; not pairing</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της ταυτότητας του προγράμματος-πελάτη στο %1· η σύζευξη δεν θα γίνει</translation>
    </message>
    <message>
        <source>The host list could not be saved to %1: the file cannot be written; not pairing</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της λίστας κεντρικών υπολογιστών στο %1: δεν είναι δυνατή η εγγραφή του αρχείου· η σύζευξη δεν θα γίνει</translation>
    </message>
    <message>
        <source>Paired with %1, but the host list could not be saved to %2; the client will not know the pairing</source>
        <translation>Έγινε σύζευξη με το %1, αλλά δεν ήταν δυνατή η αποθήκευση της λίστας κεντρικών υπολογιστών στο %2· το πρόγραμμα-πελάτης δεν θα γνωρίζει τη σύζευξη</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Computers</source>
        <translation>Υπολογιστές</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον καθορισμένο υπολογιστή.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Η σύνδεση Διαδικτύου αυτού του υπολογιστή αποκλείει το Corvantis. Η ροή μέσω Διαδικτύου ίσως να μη λειτουργεί όσο είστε συνδεδεμένοι σε αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Κάντε κλικ στο κουμπί Βοήθεια για πιθανές λύσεις.</translation>
    </message>
    <message>
        <source>Unable to open the app list for %1.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της λίστας εφαρμογών για το %1.</translation>
    </message>
    <message>
        <source>No connection IP addresses are available for %1.</source>
        <translation>Δεν υπάρχουν διαθέσιμες διευθύνσεις IP σύνδεσης για το %1.</translation>
    </message>
    <message>
        <source>Choose the IP address to connect to %1:</source>
        <translation>Επιλέξτε τη διεύθυνση IP για σύνδεση στο %1:</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Η έκδοση του GeForce Experience στο %1 δεν υποστηρίζεται από αυτή την έκδοση του Corvantis. Πρέπει να ενημερώσετε το Corvantis για ροή από το %1.</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>No Computers</source>
        <translation>Κανένας υπολογιστής</translation>
    </message>
    <message>
        <source>Automatic PC discovery is disabled. Add your PC manually.</source>
        <translation>Η αυτόματη εύρεση υπολογιστών είναι απενεργοποιημένη. Προσθέστε τον υπολογιστή σας χειροκίνητα.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Αναζήτηση συμβατών κεντρικών υπολογιστών στο τοπικό δίκτυο...</translation>
    </message>
    <message>
        <source>Automatic PC discovery is not available here. Add your PC by its address with the Add PC button (+) at the top right.</source>
        <translation>Η αυτόματη εύρεση υπολογιστών δεν είναι διαθέσιμη εδώ. Προσθέστε τον υπολογιστή σας με τη διεύθυνσή του μέσω του κουμπιού Προσθήκη υπολογιστή (+) πάνω δεξιά.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Εισαγάγετε %1 στον κεντρικό υπολογιστή. Αυτό το παράθυρο θα κλείσει όταν ολοκληρωθεί η σύζευξη.</translation>
    </message>
    <message>
        <source>If your host PC is running Duduveri, navigate to the Duduveri web UI to enter the PIN.</source>
        <translation>Αν ο κεντρικός υπολογιστής εκτελεί Duduveri, μεταβείτε στη διεπαφή ιστού του Duduveri για να εισαγάγετε το PIN.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε το &apos;%1&apos;;</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Δεν ήταν δυνατή η εκτέλεση του ελέγχου δικτύου, επειδή κανένας από τους διακομιστές ελέγχου σύνδεσης του Corvantis δεν ήταν προσβάσιμος από αυτόν τον υπολογιστή. Ελέγξτε τη σύνδεσή σας στο Διαδίκτυο ή δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Αυτό το δίκτυο δεν φαίνεται να αποκλείει το Corvantis. Αν εξακολουθείτε να έχετε προβλήματα σύνδεσης, ελέγξτε τις ρυθμίσεις τείχους προστασίας του υπολογιστή σας.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Corvantis Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Αν προσπαθείτε να κάνετε ροή μέσω Διαδικτύου, εγκαταστήστε το Corvantis Internet Hosting Tool στον υπολογιστή παιχνιδιών σας και εκτελέστε το συνοδευτικό Internet Streaming Tester για να ελέγξετε τη σύνδεσή του στο Διαδίκτυο.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Η τρέχουσα σύνδεση δικτύου του υπολογιστή σας φαίνεται να αποκλείει το Corvantis. Η ροή μέσω Διαδικτύου ίσως να μη λειτουργεί όσο είστε συνδεδεμένοι σε αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Οι παρακάτω θύρες δικτύου αποκλείστηκαν:</translation>
    </message>
    <message>
        <source>Corvantis is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Το Corvantis ελέγχει τη σύνδεση δικτύου σας για να διαπιστώσει αν αποκλείονται απαιτούμενες θύρες.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Αυτό μπορεί να διαρκέσει λίγα δευτερόλεπτα…</translation>
    </message>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Εισαγάγετε το νέο όνομα για αυτόν τον υπολογιστή:</translation>
    </message>
    <message>
        <source>Unable to switch the connection IP for %1.</source>
        <translation>Δεν ήταν δυνατή η αλλαγή της IP σύνδεσης για το %1.</translation>
    </message>
    <message>
        <source>Photography has been restored.</source>
        <translation>Η Φωτογραφία επαναφέρθηκε.</translation>
    </message>
    <message>
        <source>The local background could not be loaded. Photography has been restored.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του τοπικού φόντου. Η Φωτογραφία επαναφέρθηκε.</translation>
    </message>
    <message>
        <source>Drop one local image at a time.</source>
        <translation>Αφήστε μία τοπική εικόνα τη φορά.</translation>
    </message>
    <message>
        <source>Drop To Set Wallpaper</source>
        <translation>Αφήστε εδώ για ταπετσαρία</translation>
    </message>
    <message>
        <source>Save wallpaper</source>
        <translation>Αποθήκευση ταπετσαρίας</translation>
    </message>
    <message>
        <source>Refresh wallpaper</source>
        <translation>Ανανέωση ταπετσαρίας</translation>
    </message>
    <message>
        <source>Please wait at least 10 seconds between refreshes.</source>
        <translation>Περιμένετε τουλάχιστον 10 δευτερόλεπτα μεταξύ των ανανεώσεων.</translation>
    </message>
    <message>
        <source>Choose where to save</source>
        <translation>Επιλέξτε θέση αποθήκευσης</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.png *.webp)</source>
        <translation>Αρχεία εικόνας (*.jpg *.jpeg *.png *.webp)</translation>
    </message>
    <message>
        <source>Pipw images (*.avif *.gif *.bmp)</source>
        <translation>Εικόνες Pipw (*.avif *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Image saved to: %1</source>
        <translation>Η εικόνα αποθηκεύτηκε στο: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Η αποθήκευση απέτυχε: %1</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Αποτέλεσμα αποθήκευσης</translation>
    </message>
</context>
<context>
    <name>PendingAddTask</name>
    <message>
        <source>%1 could not be added: %2</source>
        <translation>Δεν ήταν δυνατή η προσθήκη του %1: %2</translation>
    </message>
    <message>
        <source>its answer could not be taken as a host</source>
        <translation>η απάντησή του δεν αναγνωρίστηκε ως κεντρικός υπολογιστής</translation>
    </message>
    <message>
        <source>it sent no unique ID, so it cannot be told apart from other hosts</source>
        <translation>δεν έστειλε μοναδικό αναγνωριστικό, οπότε δεν μπορεί να διακριθεί από άλλους κεντρικούς υπολογιστές</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Το PIN από τον υπολογιστή δεν ταίριαξε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Δεν μπορείτε να κάνετε σύζευξη ενώ εκτελείται ακόμη προηγούμενη συνεδρία στον κεντρικό υπολογιστή. Τερματίστε τυχόν παιχνίδια σε εκτέλεση ή επανεκκινήστε τον κεντρικό υπολογιστή και δοκιμάστε ξανά τη σύζευξη.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Η σύζευξη απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Μια άλλη προσπάθεια σύζευξης βρίσκεται ήδη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>Το GeForce Experience επέστρεψε σφάλμα: %1</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Το παιχνίδι σε εκτέλεση δεν ξεκίνησε από αυτόν τον υπολογιστή. Πρέπει να τερματίσετε το παιχνίδι χειροκίνητα στον κεντρικό υπολογιστή ή να χρησιμοποιήσετε τη συσκευή που το ξεκίνησε αρχικά.</translation>
    </message>
</context>
<context>
    <name>PeripheralsSettingsPage</name>
    <message>
        <source>No external browser is available.</source>
        <translation>Δεν υπάρχει διαθέσιμο εξωτερικό πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>Checking environment…</source>
        <translation>Έλεγχος περιβάλλοντος…</translation>
    </message>
    <message>
        <source>The USB/IP kernel module is not loaded. Corvantis loads it automatically when you share a device.</source>
        <translation>Η λειτουργική μονάδα πυρήνα USB/IP δεν έχει φορτωθεί. Το Corvantis τη φορτώνει αυτόματα όταν μοιράζεστε μια συσκευή.</translation>
    </message>
    <message>
        <source>USB driver not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Το πρόγραμμα οδήγησης USB δεν εκτελείται. Εκκινήστε το VBoxUSBMon ως διαχειριστής ή επανεκκινήστε τα Windows.</translation>
    </message>
    <message>
        <source>Could not verify the bundled USB sharing service. Reinstall Corvantis.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση της συνοδευτικής υπηρεσίας κοινής χρήσης USB. Εγκαταστήστε ξανά το Corvantis.</translation>
    </message>
    <message>
        <source>Could not verify the USB sharing environment. Check the usbip installation.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση του περιβάλλοντος κοινής χρήσης USB. Ελέγξτε την εγκατάσταση του usbip.</translation>
    </message>
    <message>
        <source>Could not verify the USB service and driver. Check the usbipd-win installation.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση της υπηρεσίας και του προγράμματος οδήγησης USB. Ελέγξτε την εγκατάσταση του usbipd-win.</translation>
    </message>
    <message>
        <source>%1 · Ready</source>
        <translation>%1 · Έτοιμο</translation>
    </message>
    <message>
        <source>v%1 · Service running</source>
        <translation>v%1 · Η υπηρεσία εκτελείται</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd daemon is not running; Corvantis starts it when you share a device.</source>
        <translation>Εγκατεστημένο (v%1). Ο δαίμονας usbipd δεν εκτελείται· το Corvantis τον ξεκινά όταν μοιράζεστε μια συσκευή.</translation>
    </message>
    <message>
        <source>Installed (v%1). The usbipd service is not running.</source>
        <translation>Εγκατεστημένο (v%1). Η υπηρεσία usbipd δεν εκτελείται.</translation>
    </message>
    <message>
        <source>The bundled USB sharing service is missing. Reinstall Corvantis.</source>
        <translation>Λείπει η συνοδευτική υπηρεσία κοινής χρήσης USB. Εγκαταστήστε ξανά το Corvantis.</translation>
    </message>
    <message>
        <source>Not installed. The usbip tool is required to share USB devices. Install the USB/IP package of your distribution (usbip-utils or linux-tools).</source>
        <translation>Δεν έχει εγκατασταθεί. Το εργαλείο usbip απαιτείται για την κοινή χρήση συσκευών USB. Εγκαταστήστε το πακέτο USB/IP της διανομής σας (usbip-utils ή linux-tools).</translation>
    </message>
    <message>
        <source>Not installed. usbipd-win is required to share USB devices.</source>
        <translation>Δεν έχει εγκατασταθεί. Το usbipd-win απαιτείται για την κοινή χρήση συσκευών USB.</translation>
    </message>
    <message>
        <source>USB Device Forwarding</source>
        <translation>Προώθηση συσκευών USB</translation>
    </message>
    <message>
        <source>Share local gamepads and other peripherals with the streaming host. Forwarding is confirmed per device during a stream and can be stopped at any time.</source>
        <translation>Μοιραστείτε τοπικά χειριστήρια και άλλα περιφερειακά με τον κεντρικό υπολογιστή της ροής. Η προώθηση επιβεβαιώνεται ανά συσκευή κατά τη ροή και μπορεί να διακοπεί ανά πάσα στιγμή.</translation>
    </message>
    <message>
        <source>Enable USB device forwarding</source>
        <translation>Ενεργοποίηση προώθησης συσκευών USB</translation>
    </message>
    <message>
        <source>When off, streaming will not discover or start any USB forwarding service.</source>
        <translation>Όταν είναι ανενεργό, η ροή δεν θα εντοπίζει ούτε θα ξεκινά καμία υπηρεσία προώθησης USB.</translation>
    </message>
    <message>
        <source>USB sharing service</source>
        <translation>Υπηρεσία κοινής χρήσης USB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Install / Repair</source>
        <translation>Εγκατάσταση / Επιδιόρθωση</translation>
    </message>
    <message>
        <source>Shared devices</source>
        <translation>Κοινόχρηστες συσκευές</translation>
    </message>
    <message>
        <source>Choose which devices can be forwarded to the streaming host. Sharing takes over the device on this computer.</source>
        <translation>Επιλέξτε ποιες συσκευές μπορούν να προωθηθούν στον κεντρικό υπολογιστή της ροής. Η κοινή χρήση αναλαμβάνει τη συσκευή σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Manage devices…</source>
        <translation>Διαχείριση συσκευών…</translation>
    </message>
    <message>
        <source>Device availability</source>
        <translation>Διαθεσιμότητα συσκευών</translation>
    </message>
    <message>
        <source>Devices managed by macOS itself — keyboards, mice, storage, and cameras — are shown as &quot;In use by macOS&quot; and cannot be shared without administrator access.</source>
        <translation>Οι συσκευές που διαχειρίζεται το ίδιο το macOS — πληκτρολόγια, ποντίκια, αποθηκευτικά μέσα και κάμερες — εμφανίζονται ως «Σε χρήση από το macOS» και δεν μπορούν να μοιραστούν χωρίς πρόσβαση διαχειριστή.</translation>
    </message>
    <message>
        <source>While a device is shared, it is taken over by the USB/IP driver and stops working on this computer until you release it. The first share asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Όσο μια συσκευή είναι κοινόχρηστη, την αναλαμβάνει το πρόγραμμα οδήγησης USB/IP και σταματά να λειτουργεί σε αυτόν τον υπολογιστή μέχρι να την αποδεσμεύσετε. Η πρώτη κοινή χρήση ζητά επιβεβαίωση διαχειριστή· η εξουσιοδότηση απομνημονεύεται για λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Voice input</source>
        <translation>Φωνητική είσοδος</translation>
    </message>
    <message>
        <source>Microphone audio does not travel through USB forwarding. Use the in-stream microphone feature for voice.</source>
        <translation>Ο ήχος του μικροφώνου δεν περνά μέσω της προώθησης USB. Για φωνή, χρησιμοποιήστε τη λειτουργία μικροφώνου της ροής.</translation>
    </message>
    <message>
        <source>USB forwarding needs Windows.</source>
        <translation>Η προώθηση USB απαιτεί Windows.</translation>
    </message>
</context>
<context>
    <name>PipwBackgroundDownloader</name>
    <message>
        <source>Unable to retrieve a background image. Please try again later.</source>
        <translation>Δεν ήταν δυνατή η λήψη εικόνας φόντου. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Background download timed out</source>
        <translation>Λήξη χρόνου λήψης φόντου</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect chain</source>
        <translation>Μη έγκυρη αλυσίδα ανακατευθύνσεων Pipw</translation>
    </message>
    <message>
        <source>Invalid or oversized Pipw image</source>
        <translation>Μη έγκυρη ή υπερβολικά μεγάλη εικόνα Pipw</translation>
    </message>
    <message>
        <source>Pipw image exceeds the 20 MiB limit</source>
        <translation>Η εικόνα Pipw υπερβαίνει το όριο των 20 MiB</translation>
    </message>
    <message>
        <source>Invalid Pipw redirect</source>
        <translation>Μη έγκυρη ανακατεύθυνση Pipw</translation>
    </message>
    <message>
        <source>Pipw API did not return an image redirect</source>
        <translation>Το API του Pipw δεν επέστρεψε ανακατεύθυνση εικόνας</translation>
    </message>
    <message>
        <source>Pipw image is unavailable</source>
        <translation>Η εικόνα Pipw δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>This background image is unavailable. Please try another image.</source>
        <translation>Αυτή η εικόνα φόντου δεν είναι διαθέσιμη. Δοκιμάστε άλλη εικόνα.</translation>
    </message>
</context>
<context>
    <name>PortableUpdateInstaller</name>
    <message>
        <source>In-app update is not supported for this installation.</source>
        <translation>Η ενημέρωση μέσα από την εφαρμογή δεν υποστηρίζεται για αυτή την εγκατάσταση.</translation>
    </message>
    <message>
        <source>An update is already in progress.</source>
        <translation>Μια ενημέρωση βρίσκεται ήδη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>The update URL is invalid.</source>
        <translation>Το URL της ενημέρωσης δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>The update package was not found for this release.</source>
        <translation>Δεν βρέθηκε πακέτο ενημέρωσης για αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>The update package has invalid integrity information.</source>
        <translation>Το πακέτο ενημέρωσης έχει μη έγκυρες πληροφορίες ακεραιότητας.</translation>
    </message>
    <message>
        <source>The current Corvantis folder is not writable. Move Corvantis to a writable location, run it with sufficient permissions, or download and install the update manually.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον τρέχοντα φάκελο του Corvantis. Μετακινήστε το Corvantis σε θέση με δικαίωμα εγγραφής, εκτελέστε το με επαρκή δικαιώματα ή κατεβάστε και εγκαταστήστε την ενημέρωση χειροκίνητα.</translation>
    </message>
    <message>
        <source>Unable to create a temporary folder for the update.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία προσωρινού φακέλου για την ενημέρωση.</translation>
    </message>
    <message>
        <source>Unable to create the update package on disk.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του πακέτου ενημέρωσης στον δίσκο.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Λήψη ενημέρωσης...</translation>
    </message>
    <message>
        <source>Not enough free disk space for the update. Need about %1 MB free.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο για την ενημέρωση. Απαιτούνται περίπου %1 MB ελεύθερα.</translation>
    </message>
    <message>
        <source>Unable to determine free disk space for the update.</source>
        <translation>Δεν ήταν δυνατός ο προσδιορισμός του ελεύθερου χώρου στον δίσκο για την ενημέρωση.</translation>
    </message>
    <message>
        <source>Failed while writing the update package to disk.</source>
        <translation>Αποτυχία κατά την εγγραφή του πακέτου ενημέρωσης στον δίσκο.</translation>
    </message>
    <message>
        <source>Downloading update... %1 MB</source>
        <translation>Λήψη ενημέρωσης... %1 MB</translation>
    </message>
    <message>
        <source>Downloading update... %1%</source>
        <translation>Λήψη ενημέρωσης... %1%</translation>
    </message>
    <message>
        <source>Failed to download the update: %1</source>
        <translation>Αποτυχία λήψης της ενημέρωσης: %1</translation>
    </message>
    <message>
        <source>Verifying update...</source>
        <translation>Επαλήθευση ενημέρωσης...</translation>
    </message>
    <message>
        <source>Unable to prepare the update installer.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία του προγράμματος εγκατάστασης της ενημέρωσης.</translation>
    </message>
    <message>
        <source>Unable to launch the updater.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος ενημέρωσης.</translation>
    </message>
    <message>
        <source>Installing update and restarting Corvantis...</source>
        <translation>Εγκατάσταση ενημέρωσης και επανεκκίνηση του Corvantis...</translation>
    </message>
    <message>
        <source>Unable to verify the downloaded update package.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση του ληφθέντος πακέτου ενημέρωσης.</translation>
    </message>
    <message>
        <source>The downloaded update package failed its integrity check.</source>
        <translation>Το ληφθέν πακέτο ενημέρωσης απέτυχε στον έλεγχο ακεραιότητας.</translation>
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
        <translation>Τερματισμός %1...</translation>
    </message>
</context>
<context>
    <name>ScreenCombinationModeSelector</name>
    <message>
        <source>Follow host</source>
        <translation>Όπως ο κεντρικός υπολογιστής</translation>
    </message>
    <message>
        <source>Use the Duduveri host setting without overriding it.</source>
        <translation>Χρησιμοποιεί τη ρύθμιση του κεντρικού υπολογιστή Duduveri χωρίς παράκαμψη.</translation>
    </message>
    <message>
        <source>No operation mode</source>
        <translation>Λειτουργία χωρίς ενέργεια</translation>
    </message>
    <message>
        <source>Send no-operation mode and keep the current display layout.</source>
        <translation>Στέλνει λειτουργία χωρίς ενέργεια και διατηρεί την τρέχουσα διάταξη οθονών.</translation>
    </message>
    <message>
        <source>Activate mode</source>
        <translation>Λειτουργία ενεργοποίησης</translation>
    </message>
    <message>
        <source>Activate the selected display for streaming.</source>
        <translation>Ενεργοποιεί την επιλεγμένη οθόνη για ροή.</translation>
    </message>
    <message>
        <source>Primary streaming mode</source>
        <translation>Λειτουργία κύριας ροής</translation>
    </message>
    <message>
        <source>Activate the selected display and set it as primary.</source>
        <translation>Ενεργοποιεί την επιλεγμένη οθόνη και την ορίζει ως κύρια.</translation>
    </message>
    <message>
        <source>Secondary streaming mode</source>
        <translation>Λειτουργία δευτερεύουσας ροής</translation>
    </message>
    <message>
        <source>Keep the current primary display and use the selected display as secondary.</source>
        <translation>Διατηρεί την τρέχουσα κύρια οθόνη και χρησιμοποιεί την επιλεγμένη ως δευτερεύουσα.</translation>
    </message>
    <message>
        <source>Exclusive display streaming mode</source>
        <translation>Λειτουργία ροής αποκλειστικής οθόνης</translation>
    </message>
    <message>
        <source>Use only the selected display and disable other displays.</source>
        <translation>Χρησιμοποιεί μόνο την επιλεγμένη οθόνη και απενεργοποιεί τις άλλες οθόνες.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Επιλεγμένο</translation>
    </message>
</context>
<context>
    <name>SelectAddressDialog</name>
    <message>
        <source>Select Connection IP</source>
        <translation>Επιλογή IP σύνδεσης</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Τύπος: %1</translation>
    </message>
    <message>
        <source>Warning: This address has not been verified by polling yet.</source>
        <translation>Προειδοποίηση: Αυτή η διεύθυνση δεν έχει επαληθευτεί ακόμη μέσω ελέγχου.</translation>
    </message>
    <message>
        <source>&quot;Auto&quot; uses the default address selection with automatic fallback. Selecting a specific IP will pin the connection to that address.</source>
        <translation>Η «Αυτόματη» χρησιμοποιεί την προεπιλεγμένη επιλογή διεύθυνσης με αυτόματη εναλλακτική. Η επιλογή συγκεκριμένης IP δεσμεύει τη σύνδεση σε αυτή τη διεύθυνση.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The host stopped answering (%1).</source>
        <translation>Ο κεντρικός υπολογιστής σταμάτησε να αποκρίνεται (%1).</translation>
    </message>
    <message>
        <source>Check that it is on and connected to the network, then start the stream again.</source>
        <translation>Ελέγξτε ότι είναι ενεργοποιημένος και συνδεδεμένος στο δίκτυο και ξεκινήστε ξανά τη ροή.</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Αργή σύνδεση με τον υπολογιστή
Μειώστε τον ρυθμό bit</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Κακή σύνδεση με τον υπολογιστή</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis. You must update Corvantis to stream from %1.</source>
        <translation>Η έκδοση του GeForce Experience στο %1 δεν υποστηρίζεται από αυτή την έκδοση του Corvantis. Πρέπει να ενημερώσετε το Corvantis για ροή από το %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Η επιλογή σας να ενεργοποιήσετε τη λειτουργία ποντικιού απομακρυσμένης επιφάνειας εργασίας μπορεί να προκαλέσει προβλήματα στα παιχνίδια.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Η επιλογή σας για επιβολή αποκωδικοποίησης λογισμικού μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε AV1 χωρίς υποστήριξη GPU. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Το λογισμικό ή η GPU του κεντρικού υπολογιστή δεν υποστηρίζει κωδικοποίηση AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε HEVC χωρίς υποστήριξη GPU. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Ο κεντρικός υπολογιστής δεν υποστηρίζει κωδικοποίηση HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε H.264 χωρίς υποστήριξη GPU. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Ο κεντρικός υπολογιστής και ο υπολογιστής-πελάτης δεν υποστηρίζουν τους ίδιους κωδικοποιητές βίντεο. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Η GPU του προγράμματος-πελάτη δεν υποστηρίζει αποκωδικοποίηση H.264. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Το HDR δεν υποστηρίζεται με τον κωδικοποιητή H.264.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Ο κεντρικός υπολογιστής δεν υποστηρίζει ροή HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε HDR χωρίς υποστήριξη GPU. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση AV1 Main10 για ροή HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση HEVC Main10 για ροή HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση HEVC ή AV1 10 bit για ροή HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Ο κεντρικός υπολογιστής και ο υπολογιστής-πελάτης δεν υποστηρίζουν τους ίδιους κωδικοποιητές βίντεο HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Ο κεντρικός υπολογιστής δεν υποστηρίζει ροή YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Ο κεντρικός υπολογιστής δεν υποστηρίζει ροή YUV 4:4:4 για τον επιλεγμένο κωδικοποιητή βίντεο.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Χρησιμοποιείται αποκωδικοποίηση λογισμικού λόγω της επιλογής σας να επιβάλετε YUV 4:4:4 χωρίς υποστήριξη GPU. Αυτό μπορεί να προκαλέσει κακή απόδοση ροής.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση YUV 4:4:4 για τον επιλεγμένο κωδικοποιητή βίντεο.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Για ροή 4K απαιτείται GeForce Experience 3.0 ή νεότερο.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Η επιλεγμένη ρύθμιση ήχου surround δεν υποστηρίζεται από την τρέχουσα συσκευή ήχου.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Αποτυχία ανοίγματος της συσκευής ήχου. Ο ήχος δεν θα είναι διαθέσιμος σε αυτή τη συνεδρία.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Corvantis help to resolve this.</source>
        <translation>Ένα συνδεδεμένο χειριστήριο δεν έχει αντιστοίχιση και δεν θα μπορεί να χρησιμοποιηθεί. Ανατρέξτε στη βοήθεια του Corvantis για να το επιλύσετε.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Η GPU του κεντρικού υπολογιστή δεν υποστηρίζει ροή με ανάλυση βίντεο πάνω από 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Αναλύσεις βίντεο πάνω από 4K δεν υποστηρίζονται από τον κωδικοποιητή H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Η επιλογή κωδικοποιητή και η ρύθμιση επιβολής αποκωδικοποίησης υλικού δεν είναι συμβατές. Η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση του κωδικοποιητή που επιλέξατε.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Η επιλογή σας για επιβολή αποκωδικοποίησης υλικού δεν μπορεί να ικανοποιηθεί, επειδή η GPU αυτού του υπολογιστή δεν υποστηρίζει αποκωδικοποίηση υλικού.</translation>
    </message>
    <message>
        <source>Physical DualSense haptics was selected, but no active USB DualSense four-channel audio endpoint was found yet. Corvantis will keep checking during this stream.</source>
        <translation>Επιλέχθηκε απτική απόκριση φυσικού DualSense, αλλά δεν βρέθηκε ακόμη ενεργό τελικό σημείο ήχου τεσσάρων καναλιών DualSense μέσω USB. Το Corvantis θα συνεχίσει τον έλεγχο κατά τη διάρκεια αυτής της ροής.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <translation>Ρυθμός bit: %1</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Ο κεντρικός υπολογιστής επέστρεψε σφάλμα: %1</translation>
    </message>
    <message>
        <source>Checking host file sharing...</source>
        <translation>Έλεγχος κοινής χρήσης αρχείων κεντρικού υπολογιστή...</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Μη διαθέσιμο</translation>
    </message>
    <message>
        <source>Host file sharing is not available.</source>
        <translation>Η κοινή χρήση αρχείων του κεντρικού υπολογιστή δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Preparing host files...</source>
        <translation>Προετοιμασία αρχείων κεντρικού υπολογιστή...</translation>
    </message>
    <message>
        <source>Host file sharing is not available. Retrying...</source>
        <translation>Η κοινή χρήση αρχείων του κεντρικού υπολογιστή δεν είναι διαθέσιμη. Νέα προσπάθεια...</translation>
    </message>
    <message>
        <source> Retrying...</source>
        <translation> Νέα προσπάθεια...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Προετοιμασία</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Host files could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα των αρχείων του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Host files are ready.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα.</translation>
    </message>
    <message>
        <source>Host files are ready, but the folder did not open. Check %1.</source>
        <translation>Τα αρχεία του κεντρικού υπολογιστή είναι έτοιμα, αλλά ο φάκελος δεν άνοιξε. Ελέγξτε το %1.</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία του αποκωδικοποιητή βίντεο. Ελέγξτε τις ρυθμίσεις ροής και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Connection interrupted. Reconnecting... (%1s)</source>
        <translation>Η σύνδεση διακόπηκε. Επανασύνδεση... (%1 δευτ.)</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Επανασυνδέθηκε</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Ο κεντρικός υπολογιστής ανέφερε ανεπανόρθωτο σφάλμα κωδικοποίησης βίντεο.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Δοκιμάστε να απενεργοποιήσετε τη λειτουργία HDR, να αλλάξετε την ανάλυση ροής ή την ανάλυση οθόνης του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Παρουσιάστηκε πρόβλημα στον κεντρικό υπολογιστή κατά την έναρξη της ροής.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Βεβαιωθείτε ότι δεν υπάρχει ανοιχτό περιεχόμενο με προστασία DRM στον κεντρικό υπολογιστή. Μπορείτε επίσης να δοκιμάσετε επανεκκίνηση του κεντρικού υπολογιστή.</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Η σύνδεση δικτύου δεν αποδίδει καλά. Μειώστε τον ρυθμό bit βίντεο ή δοκιμάστε μια ταχύτερη σύνδεση.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Δεν λήφθηκε βίντεο από τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ελέγξτε το τείχος προστασίας και τους κανόνες προώθησης θυρών για τις θύρες: %1</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Η σύνδεση τερματίστηκε</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Κωδικός σφάλματος: %1</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Συσκευή USB</translation>
    </message>
    <message>
        <source>No shared devices</source>
        <translation>Καμία κοινόχρηστη συσκευή</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Διαθέσιμες: %1</translation>
    </message>
    <message>
        <source>Another USB device is already being forwarded.</source>
        <translation>Προωθείται ήδη άλλη συσκευή USB.</translation>
    </message>
    <message>
        <source>This USB device cannot be forwarded.</source>
        <translation>Αυτή η συσκευή USB δεν μπορεί να προωθηθεί.</translation>
    </message>
    <message>
        <source>USB forwarding is unavailable for this host.</source>
        <translation>Η προώθηση USB δεν είναι διαθέσιμη για αυτόν τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Checking host USB forwarding support</source>
        <translation>Έλεγχος υποστήριξης προώθησης USB του κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Update Duduveri to use automatic USB forwarding setup.</source>
        <translation>Ενημερώστε το Duduveri για να χρησιμοποιήσετε την αυτόματη ρύθμιση προώθησης USB.</translation>
    </message>
    <message>
        <source>Enable USB forwarding in Duduveri settings and restart the host.</source>
        <translation>Ενεργοποιήστε την προώθηση USB στις ρυθμίσεις του Duduveri και επανεκκινήστε τον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Host USB forwarding is unavailable. Check its driver and settings.</source>
        <translation>Η προώθηση USB του κεντρικού υπολογιστή δεν είναι διαθέσιμη. Ελέγξτε το πρόγραμμα οδήγησης και τις ρυθμίσεις της.</translation>
    </message>
    <message>
        <source>Could not check host USB forwarding. Try again.</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος της προώθησης USB του κεντρικού υπολογιστή. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>USB tunnel connected. Check device availability on the host.</source>
        <translation>Η σήραγγα USB συνδέθηκε. Ελέγξτε τη διαθεσιμότητα της συσκευής στον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Releasing</source>
        <translation>Αποδέσμευση</translation>
    </message>
    <message>
        <source>%1 is no longer running on the host.</source>
        <translation>Το %1 δεν εκτελείται πλέον στον κεντρικό υπολογιστή.</translation>
    </message>
    <message>
        <source>Start it again from the host&apos;s app list to go on streaming.</source>
        <translation>Εκκινήστε το ξανά από τη λίστα εφαρμογών του κεντρικού υπολογιστή για να συνεχίσετε τη ροή.</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Refreshing host files...</source>
        <translation>Ανανέωση αρχείων κεντρικού υπολογιστή...</translation>
    </message>
</context>
<context>
    <name>SessionMicrophone</name>
    <message>
        <source>Off for this stream</source>
        <translation>Ανενεργό για αυτή τη ροή</translation>
    </message>
    <message>
        <source>The microphone is off for this stream. Turn on &quot;Enable microphone streaming&quot; in the settings, then start the stream again.</source>
        <translation>Το μικρόφωνο είναι ανενεργό για αυτή τη ροή. Ενεργοποιήστε το «Ενεργοποίηση ροής μικροφώνου» στις ρυθμίσεις και ξεκινήστε ξανά τη ροή.</translation>
    </message>
    <message>
        <source>The microphone could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του μικροφώνου.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 %2, and no copy of it could be kept before it is written over.</source>
        <translation>Αρχείο ρυθμίσεων %1: %2. Δεν ήταν δυνατό να κρατηθεί αντίγραφό του πριν αντικατασταθεί.</translation>
    </message>
    <message>
        <source>The settings file %1 %2. A copy of it as it was is kept as %3.</source>
        <translation>Αρχείο ρυθμίσεων %1: %2. Αντίγραφο της προηγούμενης μορφής του διατηρείται ως %3.</translation>
    </message>
    <message>
        <source>holds an unreadable client certificate or key</source>
        <translation>περιέχει μη αναγνώσιμο πιστοποιητικό ή κλειδί προγράμματος-πελάτη</translation>
    </message>
    <message>
        <source>was cut inside its host list</source>
        <translation>είναι κομμένο στη μέση της λίστας κεντρικών υπολογιστών του</translation>
    </message>
    <message>
        <source>could not be read completely</source>
        <translation>δεν ήταν δυνατή η πλήρης ανάγνωσή του</translation>
    </message>
    <message>
        <source>held the host &quot;%1&quot; without a uuid, which no host can be matched to; it was left out, pair that host again</source>
        <translation>περιείχε τον κεντρικό υπολογιστή «%1» χωρίς uuid, που δεν μπορεί να αντιστοιχιστεί σε κανέναν κεντρικό υπολογιστή· παραλείφθηκε, κάντε ξανά σύζευξη με αυτόν τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>held a second host with uuid %1; it was left out</source>
        <translation>περιείχε δεύτερο κεντρικό υπολογιστή με uuid %1· παραλείφθηκε</translation>
    </message>
    <message>
        <source>held an unreadable certificate of the host &quot;%1&quot;; pair that host again</source>
        <translation>περιείχε μη αναγνώσιμο πιστοποιητικό του κεντρικού υπολογιστή «%1»· κάντε ξανά σύζευξη με αυτόν τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>could not be parsed</source>
        <translation>δεν ήταν δυνατή η ανάλυσή του</translation>
    </message>
    <message>
        <source>held a damaged backup of the host list that lost the certificate of the host &quot;%1&quot;; it was kept from the list</source>
        <translation>περιείχε κατεστραμμένο αντίγραφο ασφαλείας της λίστας κεντρικών υπολογιστών που είχε χάσει το πιστοποιητικό του «%1»· διατηρήθηκε από τη λίστα</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Streaming</source>
        <translation>Ροή</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ρυθμίσεις οθόνης</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ρυθμίσεις ήχου</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Ρυθμίσεις κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Ρυθμίσεις εισόδου</translation>
    </message>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ρυθμίσεις χειριστηρίου</translation>
    </message>
    <message>
        <source>Peripherals Settings</source>
        <translation>Ρυθμίσεις περιφερειακών</translation>
    </message>
    <message>
        <source>Compatibility and diagnostics</source>
        <translation>Συμβατότητα και διαγνωστικά</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Διεπαφή</translation>
    </message>
    <message>
        <source>Harrowfen Ecosystem</source>
        <translation>Οικοσύστημα Harrowfen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Συνέχιση %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Εκκίνηση %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Η εκκίνηση του %1 απέτυχε: Σφάλμα %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ελέγξτε το τείχος προστασίας και τους κανόνες προώθησης θυρών για τις θύρες: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Η σύνδεση Διαδικτύου αυτού του υπολογιστή αποκλείει το Corvantis. Η ροή μέσω Διαδικτύου ίσως να μη λειτουργεί όσο είστε συνδεδεμένοι σε αυτό το δίκτυο.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Συμβουλή:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Πατήστε %1 για αποσύνδεση της συνεδρίας</translation>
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
        <translation>Η προώθηση USB απαιτεί Windows.</translation>
    </message>
</context>
<context>
    <name>UsbForwarding::Tunnel</name>
    <message>
        <source>The USB tunnel configuration is incomplete.</source>
        <translation>Η διαμόρφωση της σήραγγας USB είναι ελλιπής.</translation>
    </message>
    <message>
        <source>The USB tunnel is already running.</source>
        <translation>Η σήραγγα USB εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Pair with this host before forwarding USB devices.</source>
        <translation>Κάντε σύζευξη με αυτόν τον κεντρικό υπολογιστή πριν προωθήσετε συσκευές USB.</translation>
    </message>
    <message>
        <source>The host certificate was rejected: unexpected certificate</source>
        <translation>Το πιστοποιητικό του κεντρικού υπολογιστή απορρίφθηκε: μη αναμενόμενο πιστοποιητικό</translation>
    </message>
    <message>
        <source>The host certificate was rejected: %1</source>
        <translation>Το πιστοποιητικό του κεντρικού υπολογιστή απορρίφθηκε: %1</translation>
    </message>
    <message>
        <source>The host sent an invalid USB tunnel response.</source>
        <translation>Ο κεντρικός υπολογιστής έστειλε μη έγκυρη απάντηση σήραγγας USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding.</source>
        <translation>Ο κεντρικός υπολογιστής δεν μπόρεσε να ξεκινήσει την προώθηση USB.</translation>
    </message>
    <message>
        <source>The host could not start USB forwarding: %1</source>
        <translation>Ο κεντρικός υπολογιστής δεν μπόρεσε να ξεκινήσει την προώθηση USB: %1</translation>
    </message>
    <message>
        <source>The USB tunnel closed before the connection was ready.</source>
        <translation>Η σήραγγα USB έκλεισε πριν η σύνδεση γίνει έτοιμη.</translation>
    </message>
    <message>
        <source>The local USB service connection failed: %1</source>
        <translation>Η σύνδεση με την τοπική υπηρεσία USB απέτυχε: %1</translation>
    </message>
    <message>
        <source>The connection to the host was lost: %1</source>
        <translation>Η σύνδεση με τον κεντρικό υπολογιστή χάθηκε: %1</translation>
    </message>
    <message>
        <source>The USB tunnel connection timed out.</source>
        <translation>Λήξη χρόνου σύνδεσης της σήραγγας USB.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBackend</name>
    <message>
        <source>usbipd-win is not installed.</source>
        <translation>Το usbipd-win δεν είναι εγκατεστημένο.</translation>
    </message>
    <message>
        <source>usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.</source>
        <translation>Το usbipd state απέτυχε (κωδικός εξόδου %1). Απαιτείται usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Could not parse usbipd state output.</source>
        <translation>Δεν ήταν δυνατή η ανάλυση της εξόδου του usbipd state.</translation>
    </message>
    <message>
        <source>usbipd could not be started. Requires usbipd-win 2.2.0+.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του usbipd. Απαιτείται usbipd-win 2.2.0+.</translation>
    </message>
    <message>
        <source>Requested sharing. Refreshing device list…</source>
        <translation>Ζητήθηκε κοινή χρήση. Ανανέωση λίστας συσκευών…</translation>
    </message>
    <message>
        <source>Requested stop sharing. Refreshing device list…</source>
        <translation>Ζητήθηκε διακοπή κοινής χρήσης. Ανανέωση λίστας συσκευών…</translation>
    </message>
    <message>
        <source>The elevation was cancelled or failed.</source>
        <translation>Η ανύψωση δικαιωμάτων ακυρώθηκε ή απέτυχε.</translation>
    </message>
</context>
<context>
    <name>UsbForwardingBindDialog</name>
    <message>
        <source>Share USB devices</source>
        <translation>Κοινή χρήση συσκευών USB</translation>
    </message>
    <message>
        <source>Device changed — release and share again</source>
        <translation>Η συσκευή άλλαξε — αποδεσμεύστε και μοιραστείτε ξανά</translation>
    </message>
    <message>
        <source>In use by macOS</source>
        <translation>Σε χρήση από το macOS</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Σε χρήση</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Κοινόχρηστη</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Μη κοινόχρηστη</translation>
    </message>
    <message>
        <source>In a stream, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Κατά τη ροή, ανοίξτε τις Συσκευές USB στο μενού επικάλυψης και επιλέξτε αυτή τη συσκευή για να ενεργοποιήσετε την προώθηση.</translation>
    </message>
    <message>
        <source>If sharing succeeds, open USB Devices in the overlay and select this device to activate forwarding.</source>
        <translation>Αν η κοινή χρήση πετύχει, ανοίξτε τις Συσκευές USB στο μενού επικάλυψης και επιλέξτε αυτή τη συσκευή για να ενεργοποιήσετε την προώθηση.</translation>
    </message>
    <message>
        <source>A shared device is taken over by the forwarding service and becomes unavailable on this computer.</source>
        <translation>Μια κοινόχρηστη συσκευή αναλαμβάνεται από την υπηρεσία προώθησης και γίνεται μη διαθέσιμη σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>To restore a device during a stream, release it from the USB Devices menu in the stream overlay or end the stream. Sharing is remembered by Corvantis and needs no administrator confirmation.</source>
        <translation>Για να επαναφέρετε μια συσκευή κατά τη ροή, αποδεσμεύστε την από το μενού Συσκευές USB στην επικάλυψη της ροής ή τερματίστε τη ροή. Η κοινή χρήση απομνημονεύεται από το Corvantis και δεν χρειάζεται επιβεβαίωση διαχειριστή.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it locally. Sharing takes over the device and asks for administrator confirmation; the authorization is remembered for a few minutes.</source>
        <translation>Διακόψτε την κοινή χρήση για να την επαναφέρετε τοπικά. Η κοινή χρήση αναλαμβάνει τη συσκευή και ζητά επιβεβαίωση διαχειριστή· η εξουσιοδότηση απομνημονεύεται για λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Stop sharing to restore it. Sharing needs administrator confirmation, once per device.</source>
        <translation>Διακόψτε την κοινή χρήση για να την επαναφέρετε. Η κοινή χρήση απαιτεί επιβεβαίωση διαχειριστή, μία φορά ανά συσκευή.</translation>
    </message>
    <message>
        <source>No USB devices found.</source>
        <translation>Δεν βρέθηκαν συσκευές USB.</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>Συσκευή USB</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Διακοπή κοινής χρήσης</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινή χρήση</translation>
    </message>
</context>
<context>
    <name>UsbForwardingEnvironment</name>
    <message>
        <source>The usbipd service is not running. Start the service and retry.</source>
        <translation>Η υπηρεσία usbipd δεν εκτελείται. Εκκινήστε την υπηρεσία και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows.</source>
        <translation>Το πρόγραμμα οδήγησης προώθησης USB δεν εκτελείται. Εκκινήστε το VBoxUSBMon ως διαχειριστής ή επανεκκινήστε τα Windows.</translation>
    </message>
    <message>
        <source>Could not verify the local USB service and driver. Check the usbipd-win installation.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση της τοπικής υπηρεσίας και του προγράμματος οδήγησης USB. Ελέγξτε την εγκατάσταση του usbipd-win.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Join our community chat group</source>
        <translation>Γίνετε μέλος της ομάδας συνομιλίας μας</translation>
    </message>
    <message>
        <source>Add PC manually</source>
        <translation>Χειροκίνητη προσθήκη υπολογιστή</translation>
    </message>
    <message>
        <source>Update available for Corvantis: Version %1</source>
        <translation>Διαθέσιμη ενημέρωση για το Corvantis: Έκδοση %1</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Προετοιμασία ενημέρωσης...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Connection IP</source>
        <translation>IP σύνδεσης</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ρυθμίσεις οθόνης</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>This version of Corvantis isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis for the best streaming performance.</source>
        <translation>Αυτή η έκδοση του Corvantis δεν είναι βελτιστοποιημένη για τον υπολογιστή σας. Κατεβάστε την έκδοση &apos;%1&apos; του Corvantis για την καλύτερη απόδοση ροής.</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Το Corvantis δεν εντόπισε λειτουργικό αποκωδικοποιητή βίντεο με επιτάχυνση υλικού. Η απόδοση ροής μπορεί να υποβαθμιστεί σοβαρά με αυτή τη διαμόρφωση.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Κάντε κλικ στο κουμπί Βοήθεια για περισσότερες πληροφορίες σχετικά με την επίλυση αυτού του προβλήματος.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Η επιτάχυνση υλικού δεν λειτουργεί στο XWayland. Η συνέχιση στο XWayland μπορεί να προκαλέσει κακή απόδοση ροής. Δοκιμάστε να το εκτελέσετε με QT_QPA_PLATFORM=wayland ή μεταβείτε σε X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Κάντε κλικ στο κουμπί Βοήθεια για περισσότερες πληροφορίες.</translation>
    </message>
    <message>
        <source>Corvantis detected gamepads without a mapping:</source>
        <translation>Το Corvantis εντόπισε χειριστήρια χωρίς αντιστοίχιση:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Κάντε κλικ στο κουμπί Βοήθεια για πληροφορίες σχετικά με την αντιστοίχιση των χειριστηρίων σας.</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Θέλετε σίγουρα να βγείτε;</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Εισαγάγετε τη διεύθυνση IP του κεντρικού υπολογιστή σας:</translation>
    </message>
    <message>
        <source>No host PC of your own?</source>
        <translation>Δεν έχετε δικό σας κεντρικό υπολογιστή;</translation>
    </message>
    <message>
        <source>%1 rents out cloud hosts that are ready to stream.</source>
        <translation>Το %1 νοικιάζει κεντρικούς υπολογιστές στο cloud έτοιμους για ροή.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Μάθετε περισσότερα</translation>
    </message>
</context>
</TS>
