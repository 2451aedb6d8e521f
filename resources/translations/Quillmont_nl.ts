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
        <source>Are you sure you want to clean %1 selected items?
This action cannot be undone!</source>
        <translation>Weet u zeker dat u %1 geselecteerde items wilt opschonen?
Dit kan niet ongedaan worden gemaakt!</translation>
    </message>
    <message>
        <source>Selected: %1 items, %2</source>
        <translation>Geselecteerd: %1 items, %2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Selected: %1 items</source>
        <translation>Geselecteerd: %1 items</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 items opgeschoond, %2 vrijgemaakt</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Hoog risico: %1</translation>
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
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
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
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details bekijken</translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Load more (%1 remaining)</source>
        <translation>Meer laden (nog %1)</translation>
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
        <source>Are you sure you want to clean %1 selected items (%2 of files and browser data)?
This action cannot be undone!</source>
        <translation>Weet u zeker dat u %1 geselecteerde items (%2 aan bestanden en browsergegevens) wilt opschonen?
Dit kan niet ongedaan worden gemaakt!</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 items opgeschoond, %2 vrijgemaakt</translation>
    </message>
    <message>
        <source>%1 items could not be removed.</source>
        <translation>%1 items konden niet worden verwijderd.</translation>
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
        <source>🔍  Start Full Scan</source>
        <translation>🔍  Volledige scan</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Quillmont 5.0</source>
        <translation>Quillmont 5.0</translation>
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
        <source>GB</source>
        <translation type="vanished">GB</translation>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 Scan starten</translation>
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
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Opschonen...</translation>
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
        <translation>🗑️ Opschonen</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>De ring toont wat is aangevinkt voor Opschonen: %1% (%2 van %3)</translation>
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
        <source>%1  |  %2 files</source>
        <translation>%1  |  %2 bestanden</translation>
    </message>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 Scannen</translation>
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
        <source>← Back</source>
        <translation>← Terug</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Geselecteerd: 0 bestanden (0 B)</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Selectie verwijderen</translation>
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
        <source>Found %1 large files, total %2</source>
        <translation>%1 grote bestanden gevonden, totaal %2</translation>
    </message>
    <message>
        <source>Selected: %1 files (%2)</source>
        <translation>Geselecteerd: %1 bestanden (%2)</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected %1 files?

Total: %2

This action cannot be undone!</source>
        <translation>Weet u zeker dat u de %1 geselecteerde bestanden wilt verwijderen?

Totaal: %2

Dit kan niet ongedaan worden gemaakt!</translation>
    </message>
    <message>
        <source>Deleted %1 files successfully.</source>
        <translation>%1 bestanden verwijderd.</translation>
    </message>
    <message>
        <source> %1 files failed to delete.</source>
        <translation> %1 bestanden konden niet worden verwijderd.</translation>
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
        <source>显示主窗口</source>
        <translation>Hoofdvenster weergeven</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Over Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - pc-opschoonhulpmiddel&lt;/h3&gt;&lt;p&gt;Versie 1.0.0&lt;/p&gt;&lt;p&gt;Schoon uw pc op met één klik!&lt;br&gt;Verwijder restbestanden, browsergegevens en registerfouten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Het programma is naar het systeemvak geminimaliseerd. Dubbelklik op het pictogram om het te herstellen.</translation>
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
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Register opschonen</translation>
    </message>
    <message>
        <source>About to clean &lt;b&gt;%1&lt;/b&gt; invalid registry entries</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ongeldige registervermeldingen opschonen</translation>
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
        <source>提示</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>没有选中任何项目</source>
        <translation>Geen items geselecteerd</translation>
    </message>
    <message>
        <source>Cleaned %1 registry entries.</source>
        <translation>%1 registervermeldingen opgeschoond.</translation>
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
    <message>
        <source>Found %1 large files (%2)</source>
        <translation>%1 grote bestanden gevonden (%2)</translation>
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
        <source>%1 smaller files</source>
        <translation>%1 kleinere bestanden</translation>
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
        <source>%1 smaller files in %2</source>
        <translation>%1 kleinere bestanden in %2</translation>
    </message>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 bestanden)</translation>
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
    <message>
        <source>%1 files, %2</source>
        <translation>%1 bestanden, %2</translation>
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
        <source>0 programs</source>
        <translation>0 programma&apos;s</translation>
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
        <source>%1 programs · %2 startup items</source>
        <translation>%1 programma&apos;s · %2 opstartitems</translation>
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
