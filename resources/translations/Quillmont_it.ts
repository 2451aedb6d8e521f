<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>Il tuo maggiordomo di sistema personale

🧹 Pulizia file inutili: libera prezioso spazio su disco
🌐 Pulizia browser: proteggi la tua privacy
🔧 Pulizia registro: migliora le prestazioni del sistema
⚡ Gestione avvio: velocizza l’avvio del sistema</translation>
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
        <translation>Strumento di pulizia</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Scansiona e pulisci i file non necessari</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Da pulire</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Fai clic su «Avvia scansione» per trovare gli elementi da pulire</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Selezionati: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Pulisci ora</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Conferma pulizia</translation>
    </message>
    <message>
        <source>Are you sure you want to clean %1 selected items?
This action cannot be undone!</source>
        <translation>Vuoi davvero pulire i %1 elementi selezionati?
L’operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Selected: %1 items, %2</source>
        <translation>Selezionati: %1 elementi, %2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Selected: %1 items</source>
        <translation>Selezionati: %1 elementi</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 elementi puliti, %2 liberati</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Rischio elevato: %1</translation>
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
        <translation> è in esecuzione, alcuni file potrebbero non essere eliminati</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>Pulizia browser</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Pulisci cache, cookie e cronologia del browser</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Dati da pulire</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Seleziona browser:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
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
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Mostra dettagli</translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Load more (%1 remaining)</source>
        <translation>Carica altri (%1 rimanenti)</translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>Attendi il termine della scansione o della pulizia in corso.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Conferma pulizia</translation>
    </message>
    <message>
        <source>Are you sure you want to clean %1 selected items (%2 of files and browser data)?
This action cannot be undone!</source>
        <translation>Vuoi davvero pulire i %1 elementi selezionati (%2 di file e dati del browser)?
L’operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 elementi puliti, %2 liberati</translation>
    </message>
    <message>
        <source>%1 items could not be removed.</source>
        <translation>Non è stato possibile rimuovere %1 elementi.</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>Le voci del registro non sono state pulite: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Backup del registro: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>Non pulito perché nel frattempo è stata ripetuta la scansione: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Pulisci tutto</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>Pulizia dei file inutili...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>Pulizia dei dati del browser...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>Pulizia delle voci del registro...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>File inutili</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Dati del browser</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Problemi del registro</translation>
    </message>
</context>
<context>
    <name>CleanItemWidget</name>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>Pronto a pulire il tuo PC</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Cerca i file inutili e libera spazio su disco</translation>
    </message>
    <message>
        <source>🔍  Start Full Scan</source>
        <translation>🔍  Scansiona tutto</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message>
        <source>Quillmont 5.0</source>
        <translation>Quillmont 5.0</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Mantieni il tuo PC sempre al massimo delle prestazioni</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>File inutili</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="vanished">GB</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Da pulire</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Pronto per la scansione</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Scansiona</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Suggerimento:&lt;/span&gt; una pulizia regolare può migliorare le prestazioni del PC fino al 30%</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scansione in corso...</translation>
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
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Pulizia in corso...</translation>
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
        <translation>🗑️ Pulisci tutto</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>L’anello mostra ciò che è selezionato per «Pulisci tutto»: %1% (%2 di %3)</translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>%1  |  %2 files</source>
        <translation>%1  |  %2 file</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Pulizia file inutili</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Pulisci file temporanei, cache e log di sistema</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>Spazio da liberare</translation>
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
        <translation>Personalizzato...</translation>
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
        <translation>Trova file di grandi dimensioni</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Scansiona e pulisci i file che occupano molto spazio su disco</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Seleziona la posizione da scansionare</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Dimensione minima file:</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Scansiona</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco locale</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (rimovibile)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Risultati della scansione</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>Trovati 0 file di grandi dimensioni, totale 0 B</translation>
    </message>
    <message>
        <source>← Back</source>
        <translation>← Indietro</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Selezionati: 0 file (0 B)</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Elimina selezionati</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Dimensione file personalizzata</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Inserisci la dimensione minima dei file (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Seleziona almeno un’unità da scansionare.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scansione completata</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>Nessun file di grandi dimensioni corrisponde ai criteri.</translation>
    </message>
    <message>
        <source>Found %1 large files, total %2</source>
        <translation>Trovati %1 file di grandi dimensioni, totale %2</translation>
    </message>
    <message>
        <source>Selected: %1 files (%2)</source>
        <translation>Selezionati: %1 file (%2)</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected %1 files?

Total: %2

This action cannot be undone!</source>
        <translation>Vuoi davvero eliminare i %1 file selezionati?

Totale: %2

L’operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Deleted %1 files successfully.</source>
        <translation>%1 file eliminati correttamente.</translation>
    </message>
    <message>
        <source> %1 files failed to delete.</source>
        <translation> Non è stato possibile eliminare %1 file.</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Eliminazione completata</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Apri percorso file</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Elimina questo file</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>Vuoi davvero eliminare questo file?

%1
Dimensione: %2

L’operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>Impossibile eliminare il file. Potrebbe essere in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>Tutti i file sono stati eliminati</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 Apri percorso</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Errore di configurazione</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>Impossibile caricare il collegamento della pagina.

Contatta l’assistenza tecnica o reinstalla il software.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>Impossibile aprire il browser</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>Impossibile aprire il browser predefinito.

Copia il collegamento e aprilo manualmente:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Pulizia file inutili</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Pulizia browser</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Pulizia registro</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Gestione avvio</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>File voluminosi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont - Strumento di pulizia del PC</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Informazioni su Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - Strumento di pulizia del PC&lt;/h3&gt;&lt;p&gt;Versione 1.0.0&lt;/p&gt;&lt;p&gt;Pulisci il tuo PC con un clic!&lt;br&gt;Rimuovi file inutili, dati del browser e problemi del registro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Il programma è stato ridotto a icona nell’area di notifica. Fai doppio clic sull’icona per ripristinarlo.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Scansione in corso...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>Analisi del sistema...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>Eliminazione dei file...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Pulito: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Completato!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operazione non riuscita</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Pulisci il registro</translation>
    </message>
    <message>
        <source>About to clean &lt;b&gt;%1&lt;/b&gt; invalid registry entries</source>
        <translation>Stai per pulire &lt;b&gt;%1&lt;/b&gt; voci del registro non valide</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Esegui il backup del registro prima della pulizia (consigliato)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ Il file di backup consente di ripristinare le voci del registro eliminate per errore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Avvia pulizia</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Seleziona la posizione del backup</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>File di registro (*.reg)</translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Percorsi software non validi</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Voci del registro che puntano a percorsi inesistenti</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>Scansione dei percorsi software non validi...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Associazioni di file non valide</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>Associazioni di file che puntano a programmi mancanti</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>Scansione delle associazioni di file non valide...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>COM/ActiveX non validi</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Componenti COM e controlli ActiveX non validi</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>Scansione dei componenti COM non validi...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Riferimenti a caratteri non validi</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Voci del registro che puntano a file di caratteri inesistenti</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>Scansione dei riferimenti a caratteri non validi...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Elementi di avvio non validi</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Elementi di avvio che puntano a programmi inesistenti</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>Scansione degli elementi di avvio non validi...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>DLL condivise non valide</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>Riferimenti a file DLL condivisi inesistenti</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>Scansione delle DLL condivise non valide...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>Cache MUI</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>Dati della cache MUI delle applicazioni</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>Scansione della cache MUI...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Comando: %1</translation>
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
        <translation>File di carattere: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>Percorso DLL: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>Impossibile scrivere il backup del registro in %1 (%2). Non è stato eliminato nulla.</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>Pulizia registro</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Pulisci le voci del registro non valide</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Problemi trovati</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>没有选中任何项目</source>
        <translation>Nessun elemento selezionato</translation>
    </message>
    <message>
        <source>Cleaned %1 registry entries.</source>
        <translation>Pulite %1 voci del registro.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Nessun backup è stato scritto.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Apri cartella backup</translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>Rischio elevato</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>Ricerca di file di grandi dimensioni...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>Trovati 0 file di grandi dimensioni (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Scansione: %1</translation>
    </message>
    <message>
        <source>Found %1 large files (%2)</source>
        <translation>Trovati %1 file di grandi dimensioni (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Avvia con Windows</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Riduci nell’area di notifica alla chiusura</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Chiedi conferma prima della pulizia</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Backup automatico prima della pulizia del registro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Mappa dello spazio</translation>
    </message>
    <message>
        <source>%1 smaller files</source>
        <translation>%1 file più piccoli</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>Tutti i percorsi analizzati</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 smaller files in %2</source>
        <translation>%1 file più piccoli in %2</translation>
    </message>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 file)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %3% di %4</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>Le dimensioni delle cartelle non sono note per questi risultati.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>Questa cartella non contiene file.</translation>
    </message>
    <message>
        <source>%1 files, %2</source>
        <translation>%1 file, %2</translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ Su</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>File più piccoli</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Gestione avvio</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Seleziona i programmi da avviare all’accensione</translation>
    </message>
    <message>
        <source>0 programs</source>
        <translation>0 programmi</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Cerca programmi...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>I programmi selezionati si avvieranno automaticamente all’accensione</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>Scansione dei programmi installati...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>Il primo caricamento può richiedere alcuni secondi</translation>
    </message>
    <message>
        <source>%1 programs · %2 startup items</source>
        <translation>%1 programmi · %2 elementi di avvio</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>Impossibile aggiungere l’elemento di avvio</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>Impossibile rimuovere l’elemento di avvio</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Registro, utente corrente (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Registro, tutti gli utenti (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Registro, tutti gli utenti, 32 bit (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Cartella Esecuzione automatica, utente corrente</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Cartella Esecuzione automatica, tutti gli utenti</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>Cartella autostart</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Programma installato, nessuna voce di avvio</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>Nessuna voce di avvio o programma corrisponde a «%1».</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Rimuovi voce di avvio</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>Rimuovere «%1» (%2)? Il suo programma non è stato trovato. Prima viene scritto un backup in %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>Impossibile rimuovere «%1»: %2</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Lingua cambiata</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>La lingua è stata cambiata.

L’applicazione verrà riavviata.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>Impossibile riavviare l’applicazione.

Avviala di nuovo per usare la nuova lingua.</translation>
    </message>
</context>
</TS>
