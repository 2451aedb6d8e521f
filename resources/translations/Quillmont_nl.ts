<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>Uw persoonlijke systeembutler

🧹 Schijfopschoning - Maak waardevolle schijfruimte vrij
🌐 Browser opschonen - Bescherm uw privacy
🔧 Register opschonen - Verbeter de systeemprestaties
⚡ Opstartbeheer - Start uw pc sneller op</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>the file is larger than a backup can be</source>
        <translation>het bestand is groter dan een back-up kan zijn</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>Opschoonhulpmiddel</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Overbodige bestanden scannen en opschonen</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Op te schonen</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Klik op &quot;Scan starten&quot; om items te vinden die kunnen worden opgeschoond</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Geselecteerd: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Nu opschonen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Geen items geselecteerd</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Opschonen bevestigen</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Hoog risico: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Weet u zeker dat u het geselecteerde item wilt opschonen?
Dit kan niet ongedaan worden gemaakt!</numerusform>
            <numerusform>Weet u zeker dat u %n geselecteerde items wilt opschonen?
Dit kan niet ongedaan worden gemaakt!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Geselecteerd: %n item, %1</numerusform>
            <numerusform>Geselecteerd: %n items, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Geselecteerd: %n item</numerusform>
            <numerusform>Geselecteerd: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n item opgeschoond, %1 vrijgemaakt</numerusform>
            <numerusform>%n items opgeschoond, %1 vrijgemaakt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>Het %n geselecteerde item naar de Prullenbak verplaatsen?</numerusform>
            <numerusform>De %n geselecteerde items naar de Prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Prullenbak</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n bestand kan niet naar de Prullenbak. Definitief verwijderen?</numerusform>
            <numerusform>%n bestanden kunnen niet naar de Prullenbak. Definitief verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n item (%1) naar de Prullenbak verplaatst.</numerusform>
            <numerusform>%n items (%1) naar de Prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n definitief verwijderd, %1 vrijgemaakt.</numerusform>
            <numerusform>%n definitief verwijderd, %1 vrijgemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n definitief verwijderd.</numerusform>
            <numerusform>%n definitief verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n item kon niet worden verwijderd.</numerusform>
            <numerusform>%n items konden niet worden verwijderd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserCleaner</name>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Microsoft Edge</source>
        <translation>Microsoft Edge</translation>
    </message>
    <message>
        <source>Mozilla Firefox</source>
        <translation>Mozilla Firefox</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Brave</source>
        <translation>Brave</translation>
    </message>
    <message>
        <source> is running, some files may not be deleted</source>
        <translation> is actief, sommige bestanden worden mogelijk niet verwijderd</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>Browser opschonen</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Browsercache, cookies en geschiedenis opschonen</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Op te schonen</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Browser kiezen:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>Browser actief</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 is actief.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>Bestanden die een actieve browser open houdt, kunnen niet worden verwijderd, en hij kan zijn gegevens opnieuw schrijven. Sluit hem en klik opnieuw op &quot;Nu opschonen&quot;, sla zijn gegevens deze keer over of schoon toch op.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Sluiten en opnieuw proberen</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Deze browser overslaan</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Toch opschonen</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Browsercache</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Tijdelijke cachebestanden van webpagina&apos;s</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Codecache</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>Cache voor JavaScript-code</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU-cache</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache voor GPU-rendering</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Shadercache</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>Cache voor het compileren van GPU-shaders</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service workers</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Cache van service workers</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Mediacache</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Cache voor mediabestanden</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Netwerkcache</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>Cache voor HTTP-netwerkverzoeken</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Jumplist</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Pictogrammencache van de jumplists op de taakbalk</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Blob-opslag</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Tijdelijke opslag van binaire gegevens</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>WebRTC-logboeken</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Foutopsporingslogboeken van videogesprekken</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Crashrapporten</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>Crashrapportbestanden van de browser</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Browserlogboeken</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Foutopsporings- en foutlogboeken van de browser</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Websiteminiaturen</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Websiteminiaturen op de pagina Nieuw tabblad</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Faviconcache</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Cache van websitepictogrammen (favicons)</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Lettertypecache</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Cachebestanden van weblettertypen</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Lokale opslag</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Lokale opslag van websites (site-instellingen kunnen verloren gaan)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Databaseopslag van websites (offline gegevens kunnen verloren gaan)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Websitecookies (opnieuw inloggen op alle sites nodig)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Browsegeschiedenis</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Geschiedenis van bezochte webpagina&apos;s</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Downloadgeschiedenis</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Downloadgeschiedenis (gedownloade bestanden worden niet verwijderd)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Sessiegegevens</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Gegevens van de huidige en recente sessies (tabbladen kunnen verloren gaan)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Formuliergegevens</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Gegevens voor het automatisch invullen van formulieren (na het opschonen opnieuw invoeren)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Safe Browsing-gegevens</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Beschermingsgegevens van Safe Browsing (opschonen wordt afgeraden)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>Details bekijken</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>Meer laden (nog %n)</numerusform>
            <numerusform>Meer laden (nog %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>Wacht tot de lopende scan of opschoning klaar is.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Geen items geselecteerd</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Opschonen bevestigen</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>De registervermeldingen zijn niet opgeschoond: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Registerback-up: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>Niet opgeschoond omdat er intussen opnieuw is gescand: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Alles opschonen</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>Restbestanden opschonen...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>Browsergegevens opschonen...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>Registervermeldingen opschonen...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Restbestanden</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browsergegevens</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registerfouten</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Weet u zeker dat u het geselecteerde item (%1 aan bestanden en browsergegevens) wilt opschonen?
Dit kan niet ongedaan worden gemaakt!</numerusform>
            <numerusform>Weet u zeker dat u %n geselecteerde items (%1 aan bestanden en browsergegevens) wilt opschonen?
Dit kan niet ongedaan worden gemaakt!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n item opgeschoond, %1 vrijgemaakt</numerusform>
            <numerusform>%n items opgeschoond, %1 vrijgemaakt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n item kon niet worden verwijderd.</numerusform>
            <numerusform>%n items konden niet worden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>%n geselecteerd item opschonen (%1 aan bestanden en browsergegevens)?</numerusform>
            <numerusform>%n geselecteerde items opschonen (%1 aan bestanden en browsergegevens)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n naar de Prullenbak verplaatst.</numerusform>
            <numerusform>%1: %n naar de Prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n definitief verwijderd.</numerusform>
            <numerusform>%1: %n definitief verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n bestand dat de Prullenbak niet aannam, is ongemoeid gelaten.</numerusform>
            <numerusform>%n bestanden die de Prullenbak niet aannam, zijn ongemoeid gelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: naar de Prullenbak</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: definitief verwijderd</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CleanItemWidget</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>Klaar om uw pc op te schonen</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Klik op de knop hieronder om te scannen naar restbestanden en ruimte vrij te maken</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Houd uw pc in topvorm</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Restbestanden</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browsergegevens</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registerfouten</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Op te schonen</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Klaar om te scannen</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; regelmatig opschonen kan de prestaties van uw pc tot wel 30% verbeteren</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Opschonen...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>De ring toont wat is aangevinkt voor Opschonen: %1% (%2 van %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n bestand</numerusform>
            <numerusform>%1  |  %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>Niet verwijderd</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>%n item kon niet worden verwijderd</numerusform>
            <numerusform>%n items konden niet worden verwijderd</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>gewijzigd sinds de scan</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in gebruik</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>de Prullenbak nam het niet aan</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Schijfopschoning</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Tijdelijke systeembestanden, cache en logbestanden opschonen</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>Op te schonen</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>Tijdelijke systeembestanden</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Bestanden in de Temp-mappen van Windows</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>Prefetch-bestanden</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Prefetch-cachebestanden van Windows</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Miniatuurcache</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Miniatuurcache van Windows Verkenner</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>Logbestanden</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>Logbestanden van systeem en toepassingen</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Windows Update-logboeken</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Logbestanden van automatische Windows-updates</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>IIS-logbestanden</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>Logboeken van de IIS-webserver</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Geheugendumps</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>Crash- en foutdumpbestanden van het systeem</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Windows Update-cache</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Downloadcache van Windows Update</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Foutrapporten</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Bestanden van Windows Foutrapportage</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>Bestanden van Bezorgingsoptimalisatie</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Cache van Bezorgingsoptimalisatie van Windows Update</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Scangeschiedenis van Windows Defender</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Scangeschiedenis en back-upcache van Microsoft Defender</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>Cache en logboeken van .NET Framework</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Tijdelijke bestanden en logbestanden van Microsoft .NET Framework</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>Logboeken van de systeemintegriteitscontrole</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Logboeken van Windows Systeembestandscontrole</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Installatiecache</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Tijdelijke bestanden van Windows Installer</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Recente documenten</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Snelkoppelingen naar onlangs geopende bestanden</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Lettertypecache</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Lettertypecachebestanden van Windows</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Oude Windows-installatie</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Oude systeemback-ups na een Windows-upgrade</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Webcache</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>Netwerk- en webcache van het systeem</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Office-cache</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Tijdelijke bestanden en cachebestanden van Microsoft Office</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Logboeken van Tencent-producten</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Logboeken van Tencent-producten zoals QQ en WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA-cache</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>Stuurprogramma- en shadercache van NVIDIA</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>AMD-cache</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>Stuurprogramma- en shadercache van AMD</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX-shadercache</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>Cache voor het compileren van DirectX-shaders</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Windows Search-gegevens</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Tijdelijke bestanden van de Windows Search-index</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Diagnostische gegevens</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Diagnostische en telemetrielogboeken van Windows</translation>
    </message>
</context>
<context>
    <name>LargeFilePage</name>
    <message>
        <source>50 MB</source>
        <translation>50 MB</translation>
    </message>
    <message>
        <source>100 MB</source>
        <translation>100 MB</translation>
    </message>
    <message>
        <source>200 MB</source>
        <translation>200 MB</translation>
    </message>
    <message>
        <source>500 MB</source>
        <translation>500 MB</translation>
    </message>
    <message>
        <source>1 GB</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Grote bestanden zoeken</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Bestanden die veel schijfruimte innemen scannen en opschonen</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Scanlocatie kiezen</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Minimale bestandsgrootte:</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokale schijf</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (verwisselbaar)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Scanresultaten</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>0 grote bestanden gevonden, totaal 0 B</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Geselecteerd: 0 bestanden (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Aangepaste bestandsgrootte</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Voer de minimale bestandsgrootte in (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Selecteer ten minste één station om te scannen.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan voltooid</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>Er zijn geen grote bestanden gevonden die aan de criteria voldoen.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Verwijderen voltooid</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Bestandslocatie openen</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Dit bestand verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>Weet u zeker dat u dit bestand wilt verwijderen?

%1
Grootte: %2

Dit kan niet ongedaan worden gemaakt!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>Kan dit bestand niet verwijderen. Het wordt mogelijk door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>Alle bestanden zijn verwijderd</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 Locatie openen</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>%n groot bestand gevonden, totaal %1</numerusform>
            <numerusform>%n grote bestanden gevonden, totaal %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Geselecteerd: %n bestand (%1)</numerusform>
            <numerusform>Geselecteerd: %n bestanden (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>Weet u zeker dat u het geselecteerde bestand wilt verwijderen?

Totaal: %1

Dit kan niet ongedaan worden gemaakt!</numerusform>
            <numerusform>Weet u zeker dat u de %n geselecteerde bestanden wilt verwijderen?

Totaal: %1

Dit kan niet ongedaan worden gemaakt!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n bestand kon niet worden verwijderd.</numerusform>
            <numerusform>%n bestanden konden niet worden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Prullenbak</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n bestand kan niet naar de Prullenbak. Definitief verwijderen?</numerusform>
            <numerusform>%n bestanden kunnen niet naar de Prullenbak. Definitief verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>Het %n geselecteerde bestand naar de Prullenbak verplaatsen?

Totaal: %1</numerusform>
            <numerusform>De %n geselecteerde bestanden naar de Prullenbak verplaatsen?

Totaal: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n bestand naar de Prullenbak verplaatst.</numerusform>
            <numerusform>%n bestanden naar de Prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n bestand definitief verwijderd.</numerusform>
            <numerusform>%n bestanden definitief verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>Dit bestand naar de Prullenbak verplaatsen?

%1
Grootte: %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Configuratiefout</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>Kan de paginalink niet laden.

Neem contact op met de technische ondersteuning of installeer de software opnieuw.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>Kan browser niet openen</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>Kan de standaardbrowser niet openen.

Kopieer de link en open deze handmatig:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Schijfopschoning</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Browsergegevens</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Opstartbeheer</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Grote bestanden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont - pc-opschoonhulpmiddel</translation>
    </message>
    <message>
        <source>Show Main Window</source>
        <translation>Hoofdvenster weergeven</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Over Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - pc-opschoonhulpmiddel&lt;/h3&gt;&lt;p&gt;Versie %1&lt;/p&gt;&lt;p&gt;Schoon uw pc op met één klik!&lt;br&gt;Verwijder restbestanden, browsergegevens en registerfouten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Het programma is naar het systeemvak geminimaliseerd. Dubbelklik op het pictogram om het te herstellen.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Opschonen...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>Systeem analyseren...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>Bestanden verwijderen...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Opgeschoond: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Voltooid!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Map</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>ongeldige hexbyte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>de oudere REGEDIT4-indeling wordt niet ondersteund</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>de eerste regel is niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>een sleutelregel moet eindigen op &quot;]&quot;</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>onbekende hoofdsleutel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>ongeldig sleutelpad</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>een hoofdsleutel kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>de waardenaam heeft geen afsluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>ongeldige waardenaam</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>onverwachte tekst &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>een waarde buiten een sleutelsectie</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>&quot;=&quot; verwacht na de waardenaam</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>onjuist opgemaakte tekenreeksgegevens</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>onjuist opgemaakte DWORD-gegevens</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>onbekende waardegegevens</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>onjuist opgemaakte hexgegevens</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>onjuist opgemaakt hextype</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>het bestand eindigt midden in een voortgezette waarde</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>groter dan %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>de UTF-16-tekst heeft een oneven aantal bytes</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>de tekst is geen UTF-16 met bytevolgordemarkering en ook geen UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>het bestand is tijdens het lezen gewijzigd</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>het is het registerbestand zelf</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>daar staat iets anders dan een gewoon bestand</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>er bestaat al een bestand met die naam</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>er kan niet in de map worden geschreven</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>het geschreven bestand kan niet naar zijn definitieve naam worden hernoemd</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Register opschonen</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Back-up maken vóór opschonen (aanbevolen)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ Met het back-upbestand kunt u per ongeluk verwijderde registervermeldingen herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Back-uplocatie kiezen</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Registerbestanden (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; ongeldige registervermelding opschonen</numerusform>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; ongeldige registervermeldingen opschonen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Ongeldige softwarepaden</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Registervermeldingen die naar niet-bestaande locaties verwijzen</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>Ongeldige softwarepaden scannen...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Ongeldige bestandskoppelingen</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>Bestandskoppelingen die naar ontbrekende programma&apos;s verwijzen</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>Ongeldige bestandskoppelingen scannen...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>Ongeldige COM/ActiveX</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Ongeldige COM-onderdelen en ActiveX-besturingselementen</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>Ongeldige COM-onderdelen scannen...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Ongeldige lettertypeverwijzingen</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Registervermeldingen die naar niet-bestaande lettertypebestanden verwijzen</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>Ongeldige lettertypeverwijzingen scannen...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Ongeldige opstartitems</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Opstartitems die naar niet-bestaande programma&apos;s verwijzen</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>Ongeldige opstartitems scannen...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>Ongeldige gedeelde DLL&apos;s</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>Verwijzingen naar niet-bestaande gedeelde DLL-bestanden</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>Ongeldige gedeelde DLL&apos;s scannen...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>MUI-cache</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>MUI-cachegegevens van toepassingen</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>MUI-cache scannen...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pad: %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Opdracht: %1</translation>
    </message>
    <message>
        <source>DLL: %1</source>
        <translation>DLL: %1</translation>
    </message>
    <message>
        <source>EXE: %1</source>
        <translation>EXE: %1</translation>
    </message>
    <message>
        <source>Font file: %1</source>
        <translation>Lettertypebestand: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>DLL-pad: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>De registerback-up kon niet naar %1 worden geschreven (%2). Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>Het register kan niet worden gewijzigd (%1). Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>Het registerbestand %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>Register opschonen</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Ongeldige registervermeldingen opschonen</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Gevonden problemen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Geen items geselecteerd</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Back-up: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Er is geen back-up geschreven.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Back-upmap openen</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>%n registervermelding opgeschoond.</numerusform>
            <numerusform>%n registervermeldingen opgeschoond.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Herstellen…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>Registerback-up herstellen</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Back-ups van vóór registeropschoningen en het verwijderen van opstartitems, nieuwste eerst.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Sleutels</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Nog geen back-ups.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Ander bestand openen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>Kopie van een bestand uit de map Opstarten: kopieer het terug naar die map om het te herstellen.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>Niet leesbaar: regel %1: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Registerbestand openen</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Registerbestanden (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 kan niet worden hersteld (%2). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Sleutels aangemaakt: %1
Waarden ingesteld: %2
Sleutels verwijderd: %3
Waarden verwijderd: %4
Al zoals bewaard: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 is niet volledig hersteld: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 is hersteld.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>%1 en %2 uit %3 terugschrijven naar het register?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n sleutel</numerusform>
            <numerusform>%n sleutels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n waarde</numerusform>
            <numerusform>%n waarden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>Hoog risico</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>Zoeken naar grote bestanden...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>0 grote bestanden gevonden (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Scannen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>%n groot bestand gevonden (%1)</numerusform>
            <numerusform>%n grote bestanden gevonden (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Starten met Windows</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Bij sluiten naar systeemvak minimaliseren</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Bevestigen vóór opschonen</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Automatisch back-up maken vóór registeropschoning</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Verwijderde bestanden naar de Prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>Overbodige bestanden</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Browsergegevens</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Grote bestanden</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Back-ups verwijderen ouder dan</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>De vijf nieuwste back-ups blijven altijd bewaard.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Uitzonderingen</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Mappen, bestanden en naampatronen (zoals *.psd) die de scans nooit tonen. Paden mogen plaatshouders als %USERPROFILE% bevatten.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Pad of patroon</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Map toevoegen…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Map uitzonderen</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Bestand toevoegen…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Bestand uitzonderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Ruimtekaart</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>Alle gescande locaties</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %3% van %4</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>De mapgroottes zijn voor deze resultaten niet bekend.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>Deze map bevat geen bestanden.</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n kleiner bestand</numerusform>
            <numerusform>%n kleinere bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n kleiner bestand in %1</numerusform>
            <numerusform>%n kleinere bestanden in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n bestand)</numerusform>
            <numerusform>%1 (%n bestanden)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n bestand, %1</numerusform>
            <numerusform>%n bestanden, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ Omhoog</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>Kleinere bestanden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>er is geen opstartitem om te verwijderen</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>geen back-upbestand opgegeven</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>het back-upbestand %1 bestaat al</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>de back-up kan de Run-waarde niet exact bevatten (de naam bevat een regeleinde)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>de Run-waarde kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>de back-up kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>de Run-waarde kan niet worden verwijderd (back-up bewaard in %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>de back-up kan niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>het bestand kan niet worden verwijderd (back-up bewaard in %1)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Opstartbeheer</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Vink programma&apos;s aan die automatisch opstarten</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Programma&apos;s zoeken...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>Aangevinkte programma&apos;s worden automatisch uitgevoerd bij het opstarten</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>Geïnstalleerde programma&apos;s scannen...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>Het eerste laden kan enkele seconden duren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>Kan opstartitem niet toevoegen</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>Kan opstartitem niet verwijderen</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Register, huidige gebruiker (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Register, alle gebruikers (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Register, alle gebruikers, 32-bits (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Opstartmap, huidige gebruiker</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Opstartmap, alle gebruikers</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>Autostart-map</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Geïnstalleerd programma, geen opstartitem</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>Geen opstartitem of programma komt overeen met &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Opstartitem verwijderen</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>&quot;%1&quot; (%2) verwijderen? Het programma ervan is niet gevonden. Eerst wordt een back-up naar %3 geschreven.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>&quot;%1&quot; kon niet worden verwijderd: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>%n programma</numerusform>
            <numerusform>%n programma&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>%n opstartitem</numerusform>
            <numerusform>%n opstartitems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vorig formaat</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>De taal is gewijzigd.

De toepassing wordt nu opnieuw gestart.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>De toepassing kon niet opnieuw worden gestart.

Start deze opnieuw om de nieuwe taal te gebruiken.</translation>
    </message>
</context>
</TS>
