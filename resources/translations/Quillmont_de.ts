<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>Ihr persönlicher System-Butler

🧹 Junk-Bereinigung – Speicherplatz freigeben
🌐 Browser-Bereinigung – Privatsphäre schützen
🔧 Registry-Bereinigung – Systemleistung steigern
⚡ Autostart-Manager – Systemstart beschleunigen</translation>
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
        <translation>die Datei ist größer, als eine Sicherung sein kann</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>Bereinigungstool</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Unnötige Dateien scannen und bereinigen</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Bereinigbar</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Klicken Sie auf „Scan starten“, um bereinigbare Elemente zu finden</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Ausgewählt: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Keine Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Bereinigung bestätigen</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Hohes Risiko: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Möchten Sie das ausgewählte Element wirklich bereinigen?
Dies kann nicht rückgängig gemacht werden!</numerusform>
            <numerusform>Möchten Sie die %n ausgewählten Elemente wirklich bereinigen?
Dies kann nicht rückgängig gemacht werden!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Ausgewählt: %n Element, %1</numerusform>
            <numerusform>Ausgewählt: %n Elemente, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Ausgewählt: %n Element</numerusform>
            <numerusform>Ausgewählt: %n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n Element bereinigt, %1 freigegeben</numerusform>
            <numerusform>%n Elemente bereinigt, %1 freigegeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>Das %n ausgewählte Element in den Papierkorb verschieben?</numerusform>
            <numerusform>Die %n ausgewählten Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n Datei kann nicht in den Papierkorb. Endgültig löschen?</numerusform>
            <numerusform>%n Dateien können nicht in den Papierkorb. Endgültig löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n Element (%1) in den Papierkorb verschoben.</numerusform>
            <numerusform>%n Elemente (%1) in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n endgültig gelöscht, %1 freigegeben.</numerusform>
            <numerusform>%n endgültig gelöscht, %1 freigegeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n endgültig gelöscht.</numerusform>
            <numerusform>%n endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n Element konnte nicht entfernt werden.</numerusform>
            <numerusform>%n Elemente konnten nicht entfernt werden.</numerusform>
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
        <translation> läuft, einige Dateien werden möglicherweise nicht gelöscht</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>Browser-Bereinigung</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Browser-Cache, Cookies und Verlauf bereinigen</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Bereinigbare Daten</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Browser auswählen:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>Browser läuft</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 läuft.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>Dateien, die ein laufender Browser geöffnet hält, können nicht gelöscht werden, und er kann seine Daten erneut schreiben. Schließen Sie ihn und klicken Sie erneut auf „Bereinigen“, überspringen Sie diesmal seine Daten oder bereinigen Sie trotzdem.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Schließen und erneut versuchen</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Diesen Browser überspringen</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Trotzdem bereinigen</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Browser-Cache</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Zwischengespeicherte Dateien von Webseiten</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Code-Cache</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>JavaScript-Code-Cache</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU-Cache</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache für die GPU-Darstellung</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Shader-Cache</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>Cache der GPU-Shader-Kompilierung</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service Worker</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Cache der Service Worker</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Mediencache</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Cache für Mediendateien</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Netzwerk-Cache</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>Cache für HTTP-Netzwerkanfragen</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Sprungliste</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Symbolcache der Sprunglisten in der Taskleiste</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Blob-Speicher</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Temporärer Speicher für Binärdaten</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>WebRTC-Protokolle</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Debug-Protokolle von Videoanrufen</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Absturzberichte</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>Absturzberichte des Browsers</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Browser-Protokolle</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Debug- und Fehlerprotokolle des Browsers</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Website-Miniaturansichten</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Website-Miniaturansichten der Seite „Neuer Tab“</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Favicon-Cache</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Cache der Website-Symbole (Favicons)</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Schriftarten-Cache</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Cachedateien für Webschriftarten</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Lokaler Speicher</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Lokaler Speicher von Websites (Website-Einstellungen können verloren gehen)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Datenbankspeicher von Websites (Offline-Daten können verloren gehen)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Website-Cookies (erneute Anmeldung auf allen Websites nötig)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Browserverlauf</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Verlauf der besuchten Webseiten</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Downloadverlauf</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Downloadverlauf (heruntergeladene Dateien werden nicht gelöscht)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Sitzungsdaten</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Daten der aktuellen und letzten Sitzungen (Tabs können verloren gehen)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Formulardaten</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Daten zum automatischen Ausfüllen von Formularen (nach der Bereinigung neu einzugeben)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Safe-Browsing-Daten</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Schutzdaten von Safe Browsing (Bereinigung nicht empfohlen)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>Mehr laden (%n verbleibend)</numerusform>
            <numerusform>Mehr laden (%n verbleibend)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>Bitte warten Sie, bis der laufende Scan oder die Bereinigung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Keine Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Bereinigung bestätigen</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>Die Registry-Einträge wurden nicht bereinigt: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Registry-Sicherung: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>Nicht bereinigt, da inzwischen erneut gescannt: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Alles bereinigen</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>Junk-Dateien werden bereinigt...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>Browserdaten werden bereinigt...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>Registry-Einträge werden bereinigt...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browserdaten</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registry-Probleme</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Möchten Sie das ausgewählte Element (%1 an Dateien und Browserdaten) wirklich bereinigen?
Dies kann nicht rückgängig gemacht werden!</numerusform>
            <numerusform>Möchten Sie die %n ausgewählten Elemente (%1 an Dateien und Browserdaten) wirklich bereinigen?
Dies kann nicht rückgängig gemacht werden!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n Element bereinigt, %1 freigegeben</numerusform>
            <numerusform>%n Elemente bereinigt, %1 freigegeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n Element konnte nicht entfernt werden.</numerusform>
            <numerusform>%n Elemente konnten nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>%n ausgewähltes Element (%1 an Dateien und Browserdaten) bereinigen?</numerusform>
            <numerusform>%n ausgewählte Elemente (%1 an Dateien und Browserdaten) bereinigen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n in den Papierkorb verschoben.</numerusform>
            <numerusform>%1: %n in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n endgültig gelöscht.</numerusform>
            <numerusform>%1: %n endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n Datei, die der Papierkorb nicht aufnahm, blieb unverändert.</numerusform>
            <numerusform>%n Dateien, die der Papierkorb nicht aufnahm, blieben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: in den Papierkorb</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: endgültig gelöscht</translation>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>Bereit, Ihren PC zu bereinigen</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Nach Junk-Dateien scannen und Speicherplatz freigeben</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>Alles scannen</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Halten Sie Ihren PC auf Höchstleistung</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browserdaten</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registry-Probleme</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Bereinigbar</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Bereit zum Scannen</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Tipp:&lt;/span&gt; Regelmäßiges Bereinigen kann die Leistung Ihres PCs um bis zu 30 % verbessern</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scan läuft...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Bereinigung läuft...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>Der Ring zeigt, was für „Bereinigen“ angehakt ist: %1&#xa0;% (%2 von %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n Datei</numerusform>
            <numerusform>%1  |  %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>Nicht entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>%n Element konnte nicht entfernt werden</numerusform>
            <numerusform>%n Elemente konnten nicht entfernt werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>seit dem Scan geändert</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in Verwendung</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>vom Papierkorb nicht angenommen</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Junk-Bereinigung</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Temporäre Systemdateien, Cache und Protokolle bereinigen</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>Freigebbarer Speicher</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>Temporäre Systemdateien</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Dateien in den Temp-Ordnern von Windows</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>Prefetch-Dateien</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Prefetch-Cachedateien von Windows</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Miniaturansichten-Cache</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Miniaturansichten-Cache des Windows Explorers</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>Protokolldateien</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>Protokolldateien von System und Anwendungen</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Windows Update-Protokolle</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Protokolldateien der automatischen Windows-Updates</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>IIS-Protokolldateien</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>Protokolle des IIS-Webservers</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Speicherabbilder</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>Absturz- und Fehlerabbilder des Systems</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Windows Update-Cache</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Download-Cache von Windows Update</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Fehlerberichte</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Dateien der Windows-Fehlerberichterstattung</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>Dateien der Übermittlungsoptimierung</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Cache der Übermittlungsoptimierung von Windows Update</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Windows Defender-Scanverlauf</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Scanverlauf und Sicherungscache von Microsoft Defender</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>.NET Framework-Cache und -Protokolle</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Temporäre Dateien und Protokolle von Microsoft .NET Framework</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>Protokolle der Systemintegritätsprüfung</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Protokolle der Windows-Systemdateiprüfung</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Installer-Cache</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Temporäre Dateien von Windows Installer</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Verknüpfungen zu zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Schriftarten-Cache</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Schriftarten-Cachedateien von Windows</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Alte Windows-Installation</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Alte Systemsicherungen nach einem Windows-Upgrade</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Web-Cache</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>Netzwerk- und Web-Cache des Systems</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Office-Cache</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Temporäre Dateien und Cachedateien von Microsoft Office</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Protokolle von Tencent-Produkten</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Protokolle von Tencent-Produkten wie QQ und WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA-Cache</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>Treiber- und Shader-Cache von NVIDIA</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>AMD-Cache</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>Treiber- und Shader-Cache von AMD</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX-Shader-Cache</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>Cache der DirectX-Shader-Kompilierung</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Windows Search-Daten</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Temporäre Dateien des Windows Search-Index</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Diagnosedaten</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Diagnose- und Telemetrieprotokolle von Windows</translation>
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
        <translation>Eigener Wert...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Große Dateien finden</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Dateien scannen und bereinigen, die viel Speicherplatz belegen</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Scanbereich auswählen</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Mindestgröße:</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokales Laufwerk</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (Wechseldatenträger)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Scanergebnisse</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>0 große Dateien gefunden, insgesamt 0 B</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Ausgewählt: 0 Dateien (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Eigene Dateigröße</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Mindestgröße der Dateien eingeben (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Bitte wählen Sie mindestens ein Laufwerk zum Scannen aus.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan abgeschlossen</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>Es wurden keine großen Dateien gefunden, die den Kriterien entsprechen.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Löschen abgeschlossen</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Diese Datei löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>Möchten Sie diese Datei wirklich löschen?

%1
Größe: %2

Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>Diese Datei kann nicht gelöscht werden. Sie wird möglicherweise von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>Alle Dateien wurden gelöscht</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 Ort öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>%n große Datei gefunden, insgesamt %1</numerusform>
            <numerusform>%n große Dateien gefunden, insgesamt %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Ausgewählt: %n Datei (%1)</numerusform>
            <numerusform>Ausgewählt: %n Dateien (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>Möchten Sie die ausgewählte Datei wirklich löschen?

Insgesamt: %1

Dies kann nicht rückgängig gemacht werden!</numerusform>
            <numerusform>Möchten Sie die %n ausgewählten Dateien wirklich löschen?

Insgesamt: %1

Dies kann nicht rückgängig gemacht werden!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelöscht werden.</numerusform>
            <numerusform>%n Dateien konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n Datei kann nicht in den Papierkorb. Endgültig löschen?</numerusform>
            <numerusform>%n Dateien können nicht in den Papierkorb. Endgültig löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>Die %n ausgewählte Datei in den Papierkorb verschieben?

Insgesamt: %1</numerusform>
            <numerusform>Die %n ausgewählten Dateien in den Papierkorb verschieben?

Insgesamt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n Datei in den Papierkorb verschoben.</numerusform>
            <numerusform>%n Dateien in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n Datei endgültig gelöscht.</numerusform>
            <numerusform>%n Dateien endgültig gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>Diese Datei in den Papierkorb verschieben?

%1
Größe: %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Konfigurationsfehler</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>Der Seitenlink konnte nicht geladen werden.

Bitte wenden Sie sich an den technischen Support oder installieren Sie die Software neu.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>Browser kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>Der Standardbrowser kann nicht geöffnet werden.

Bitte kopieren Sie den Link und öffnen Sie ihn manuell:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Browserdaten</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registry</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont – PC-Bereinigungstool</translation>
    </message>
    <message>
        <source>Show Main Window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Über Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont – PC-Bereinigungstool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Bereinigen Sie Ihren PC mit einem Klick!&lt;br&gt;Entfernen Sie Junk-Dateien, Browserdaten und Registry-Probleme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Das Programm wurde in den Infobereich minimiert. Doppelklicken Sie auf das Symbol, um es wiederherzustellen.</translation>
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
        <translation>Scan läuft...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Bereinigung läuft...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>System wird analysiert...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>Dateien werden gelöscht...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Bereinigt: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Abgeschlossen!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Vorgang fehlgeschlagen</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>ungültiges Hex-Byte „%1“</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>das ältere REGEDIT4-Format wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>die erste Zeile lautet nicht „%1“</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>eine Schlüsselzeile muss mit „]“ enden</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>unbekannter Stammschlüssel „%1“</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>ungültiger Schlüsselpfad</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>ein Stammschlüssel kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>dem Wertnamen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>ungültiger Wertname</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>unerwarteter Text „%1“</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>ein Wert außerhalb eines Schlüsselabschnitts</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>nach dem Wertnamen wird „=“ erwartet</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>fehlerhafte Zeichenfolgendaten</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>fehlerhafte DWORD-Daten</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>unbekannte Wertdaten</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>fehlerhafte Hex-Daten</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>fehlerhafter Hex-Typ</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>die Datei endet mitten in einem fortgesetzten Wert</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>der UTF-16-Text hat eine ungerade Anzahl Bytes</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>der Text ist weder UTF-16 mit Byte-Order-Mark noch UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>es ist die Registry-Datei selbst</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>dort befindet sich etwas anderes als eine normale Datei</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>eine Datei mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>die geschriebene Datei kann nicht an ihren Platz umbenannt werden</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Registry bereinigen</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Registry vor der Bereinigung sichern (empfohlen)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ Mit der Sicherungsdatei lassen sich versehentlich gelöschte Registry-Einträge wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Bereinigung starten</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Speicherort der Sicherung auswählen</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Registry-Dateien (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; ungültiger Registry-Eintrag wird bereinigt</numerusform>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; ungültige Registry-Einträge werden bereinigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Ungültige Softwarepfade</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Registry-Einträge, die auf nicht vorhandene Orte verweisen</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>Ungültige Softwarepfade werden gescannt...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Ungültige Dateizuordnungen</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>Dateizuordnungen, die auf fehlende Programme verweisen</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>Ungültige Dateizuordnungen werden gescannt...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>Ungültige COM/ActiveX-Einträge</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Ungültige COM-Komponenten und ActiveX-Steuerelemente</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>Ungültige COM-Komponenten werden gescannt...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Ungültige Schriftartverweise</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Registry-Einträge, die auf nicht vorhandene Schriftartdateien verweisen</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>Ungültige Schriftartverweise werden gescannt...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Ungültige Autostart-Einträge</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Autostart-Einträge, die auf nicht vorhandene Programme verweisen</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>Ungültige Autostart-Einträge werden gescannt...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>Ungültige gemeinsame DLLs</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>Verweise auf nicht vorhandene gemeinsame DLL-Dateien</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>Ungültige gemeinsame DLLs werden gescannt...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>MUI-Cache</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>MUI-Cachedaten von Anwendungen</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>MUI-Cache wird gescannt...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Befehl: %1</translation>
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
        <translation>Schriftartdatei: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>DLL-Pfad: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>Die Registry-Sicherung konnte nicht in %1 geschrieben werden (%2). Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>Die Registry kann nicht geändert werden (%1). Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>Die Registrierungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registry-Bereinigung</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Ungültige Registry-Einträge bereinigen</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Gefundene Probleme</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Keine Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Es wurde keine Sicherung geschrieben.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>%n Registrierungseintrag bereinigt.</numerusform>
            <numerusform>%n Registrierungseinträge bereinigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>Registry-Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Sicherungen vor Registry-Bereinigungen und dem Entfernen von Autostart-Einträgen, die neueste zuerst.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Andere Datei öffnen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>Kopie einer Datei aus dem Autostart-Ordner: zum Wiederherstellen zurück in den Autostart-Ordner kopieren.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>Nicht lesbar: Zeile %1: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Registry-Datei öffnen</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Registry-Dateien (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 kann nicht wiederhergestellt werden (%2). Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Erstellte Schlüssel: %1
Gesetzte Werte: %2
Gelöschte Schlüssel: %3
Gelöschte Werte: %4
Bereits wie gesichert: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 wurde nicht vollständig wiederhergestellt: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>%1 und %2 aus %3 in die Registry zurückschreiben?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n Schlüssel</numerusform>
            <numerusform>%n Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n Wert</numerusform>
            <numerusform>%n Werte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>Hohes Risiko</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>Nach großen Dateien wird gescannt...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>0 große Dateien gefunden (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Scan läuft: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>%n große Datei gefunden (%1)</numerusform>
            <numerusform>%n große Dateien gefunden (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Vor dem Bereinigen nachfragen</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Registry vor der Bereinigung automatisch sichern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Gelöschte Dateien in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Browserdaten</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Sicherungen löschen, die älter sind als</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>Die fünf neuesten Sicherungen bleiben immer erhalten.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Ausnahmen</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Ordner, Dateien und Namensmuster (etwa *.psd), die die Scans nie auflisten. Pfade dürfen Platzhalter wie %USERPROFILE% enthalten.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Pfad oder Muster</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Ordner ausnehmen</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Datei hinzufügen…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Datei ausnehmen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>Alle durchsuchten Orte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %3 % von %4</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>Für diese Ergebnisse sind keine Ordnergrößen bekannt.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>Dieser Ordner enthält keine Dateien.</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n kleinere Datei</numerusform>
            <numerusform>%n kleinere Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n kleinere Datei in %1</numerusform>
            <numerusform>%n kleinere Dateien in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n Datei)</numerusform>
            <numerusform>%1 (%n Dateien)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n Datei, %1</numerusform>
            <numerusform>%n Dateien, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ Nach oben</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>Kleinere Dateien</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>es gibt keinen Autostart-Eintrag zum Entfernen</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>keine Sicherungsdatei angegeben</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>die Sicherungsdatei %1 existiert bereits</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>die Sicherung kann den Run-Wert nicht exakt aufnehmen (sein Name enthält einen Zeilenumbruch)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>der Run-Wert kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>die Sicherung kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>der Run-Wert kann nicht gelöscht werden (Sicherung bleibt in %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>die Sicherung kann nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>die Datei kann nicht gelöscht werden (Sicherung bleibt in %1)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Autostart-Manager</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Programme für den Autostart anhaken</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Programme suchen...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>Angehakte Programme starten automatisch mit Windows</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>Installierte Programme werden gescannt...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>Das erste Laden kann einige Sekunden dauern</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>Autostart-Eintrag konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>Autostart-Eintrag konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Registrierung, aktueller Benutzer (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Registrierung, alle Benutzer (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Registrierung, alle Benutzer, 32 Bit (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Autostart-Ordner, aktueller Benutzer</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Autostart-Ordner, alle Benutzer</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>XDG-Autostart-Ordner</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Installiertes Programm, kein Autostart-Eintrag</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>Kein Autostart-Eintrag und kein Programm passt zu „%1“.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Autostart-Eintrag entfernen</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>„%1“ (%2) entfernen? Das zugehörige Programm wurde nicht gefunden. Zuvor wird eine Sicherung in %3 geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>„%1“ konnte nicht entfernt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform>%n Programme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>%n Autostart-Eintrag</numerusform>
            <numerusform>%n Autostart-Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>Die Sprache wurde geändert.

Die Anwendung wird jetzt neu gestartet.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>Die Anwendung konnte nicht neu gestartet werden.

Bitte starten Sie sie erneut, um die neue Sprache zu verwenden.</translation>
    </message>
</context>
</TS>
