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
        <source>Are you sure you want to clean %1 selected items?
This action cannot be undone!</source>
        <translation>Möchten Sie die %1 ausgewählten Elemente wirklich bereinigen?
Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Selected: %1 items, %2</source>
        <translation>Ausgewählt: %1 Elemente, %2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>Selected: %1 items</source>
        <translation>Ausgewählt: %1 Elemente</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 Elemente bereinigt, %2 freigegeben</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Hohes Risiko: %1</translation>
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
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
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
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>Load more (%1 remaining)</source>
        <translation>Mehr laden (%1 verbleibend)</translation>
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
        <source>Are you sure you want to clean %1 selected items (%2 of files and browser data)?
This action cannot be undone!</source>
        <translation>Möchten Sie die %1 ausgewählten Elemente (%2 an Dateien und Browserdaten) wirklich bereinigen?
Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 Elemente bereinigt, %2 freigegeben</translation>
    </message>
    <message>
        <source>%1 items could not be removed.</source>
        <translation>%1 Elemente konnten nicht entfernt werden.</translation>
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
        <source>🔍  Start Full Scan</source>
        <translation>🔍  Alles scannen</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>Quillmont 5.0</source>
        <translation>Quillmont 5.0</translation>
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
        <source>GB</source>
        <translation type="vanished">GB</translation>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 Scan starten</translation>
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
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Bereinigung läuft...</translation>
    </message>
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
    <message>
        <source>🗑️ Clean All</source>
        <translation>🗑️ Bereinigen</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>Der Ring zeigt, was für „Bereinigen“ angehakt ist: %1&#xa0;% (%2 von %3)</translation>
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
        <source>%1  |  %2 files</source>
        <translation>%1  |  %2 Dateien</translation>
    </message>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 Scannen</translation>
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
        <source>← Back</source>
        <translation>← Zurück</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Ausgewählt: 0 Dateien (0 B)</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Auswahl löschen</translation>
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
        <source>Found %1 large files, total %2</source>
        <translation>%1 große Dateien gefunden, insgesamt %2</translation>
    </message>
    <message>
        <source>Selected: %1 files (%2)</source>
        <translation>Ausgewählt: %1 Dateien (%2)</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected %1 files?

Total: %2

This action cannot be undone!</source>
        <translation>Möchten Sie die %1 ausgewählten Dateien wirklich löschen?

Insgesamt: %2

Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Deleted %1 files successfully.</source>
        <translation>%1 Dateien wurden gelöscht.</translation>
    </message>
    <message>
        <source> %1 files failed to delete.</source>
        <translation> %1 Dateien konnten nicht gelöscht werden.</translation>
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
        <source>显示主窗口</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Über Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont – PC-Bereinigungstool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Bereinigen Sie Ihren PC mit einem Klick!&lt;br&gt;Entfernen Sie Junk-Dateien, Browserdaten und Registry-Probleme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Das Programm wurde in den Infobereich minimiert. Doppelklicken Sie auf das Symbol, um es wiederherzustellen.</translation>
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
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Registry bereinigen</translation>
    </message>
    <message>
        <source>About to clean &lt;b&gt;%1&lt;/b&gt; invalid registry entries</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ungültige Registry-Einträge werden bereinigt</translation>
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
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>没有选中任何项目</source>
        <translation>Keine Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Cleaned %1 registry entries.</source>
        <translation>%1 Registrierungseinträge bereinigt.</translation>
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
    <message>
        <source>Found %1 large files (%2)</source>
        <translation>%1 große Dateien gefunden (%2)</translation>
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
        <source>%1 smaller files</source>
        <translation>%1 kleinere Dateien</translation>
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
        <source>%1 smaller files in %2</source>
        <translation>%1 kleinere Dateien in %2</translation>
    </message>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 Dateien)</translation>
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
    <message>
        <source>%1 files, %2</source>
        <translation>%1 Dateien, %2</translation>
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
        <source>0 programs</source>
        <translation>0 Programme</translation>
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
        <source>%1 programs · %2 startup items</source>
        <translation>%1 Programme · %2 Autostart-Einträge</translation>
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
