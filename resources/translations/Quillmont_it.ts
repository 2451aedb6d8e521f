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
    <name>BackupCatalog</name>
    <message>
        <source>the file is larger than a backup can be</source>
        <translation>il file è più grande di quanto possa essere un backup</translation>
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
        <source>High risk: %1</source>
        <translation>Rischio elevato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Vuoi davvero pulire l’elemento selezionato?
L’operazione non può essere annullata!</numerusform>
            <numerusform>Vuoi davvero pulire i %n elementi selezionati?
L’operazione non può essere annullata!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Selezionato: %n elemento, %1</numerusform>
            <numerusform>Selezionati: %n elementi, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Selezionato: %n elemento</numerusform>
            <numerusform>Selezionati: %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n elemento pulito, %1 liberati</numerusform>
            <numerusform>%n elementi puliti, %1 liberati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>Spostare l&apos;elemento selezionato (%n) nel Cestino?</numerusform>
            <numerusform>Spostare i %n elementi selezionati nel Cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n file non può andare nel Cestino. Eliminarlo definitivamente?</numerusform>
            <numerusform>%n file non possono andare nel Cestino. Eliminarli definitivamente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n elemento (%1) spostato nel Cestino.</numerusform>
            <numerusform>%n elementi (%1) spostati nel Cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n eliminato definitivamente, %1 liberati.</numerusform>
            <numerusform>%n eliminati definitivamente, %1 liberati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n eliminato definitivamente.</numerusform>
            <numerusform>%n eliminati definitivamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>Non è stato possibile rimuovere %n elemento.</numerusform>
            <numerusform>Non è stato possibile rimuovere %n elementi.</numerusform>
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
        <translation> è in esecuzione, alcuni file potrebbero non essere eliminati</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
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
    <message>
        <source>Browser Running</source>
        <translation>Browser in esecuzione</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 è in esecuzione.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>I file che un browser in esecuzione tiene aperti non possono essere eliminati e il browser può scrivere di nuovo i suoi dati. Chiudilo e premi di nuovo «Pulisci ora», salta i suoi dati questa volta oppure pulisci comunque.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Chiudilo e riprova</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Salta questo browser</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Pulisci comunque</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Cache del browser</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>File temporanei della cache delle pagine web</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Cache del codice</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>Cache del codice JavaScript</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache della GPU</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache di rendering della GPU</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Cache degli shader</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>Cache di compilazione degli shader della GPU</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service worker</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Cache dei service worker</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Cache multimediale</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Cache dei file multimediali</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Cache di rete</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>Cache delle richieste di rete HTTP</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Jump list</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Cache delle icone delle jump list della barra delle applicazioni</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Archiviazione BLOB</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Archiviazione temporanea di dati binari</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>Log di WebRTC</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Log di debug delle videochiamate</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Segnalazioni di arresti anomali</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>File delle segnalazioni di arresti anomali del browser</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Log del browser</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Log di debug e di errore del browser</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniature dei siti web</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniature dei siti web nella pagina Nuova scheda</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Cache delle favicon</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Cache delle icone dei siti web (favicon)</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Cache dei caratteri</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>File della cache dei caratteri web</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Archiviazione locale</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Archiviazione locale dei siti web (le impostazioni dei siti potrebbero andare perse)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Archiviazione dei database dei siti web (i dati offline potrebbero andare persi)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Cookie dei siti web (richiede un nuovo accesso a tutti i siti)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Cronologia di navigazione</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Cronologia delle pagine web visitate</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Cronologia download</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Cronologia dei download (i file scaricati non vengono eliminati)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Dati della sessione</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Dati della sessione attuale e di quelle recenti (le schede potrebbero andare perse)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Dati dei moduli</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Dati di compilazione automatica dei moduli (da reinserire dopo la pulizia)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Dati di Navigazione sicura</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Dati di protezione di Navigazione sicura (pulizia sconsigliata)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>Carica altri (%n rimanente)</numerusform>
            <numerusform>Carica altri (%n rimanenti)</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Vuoi davvero pulire l’elemento selezionato (%1 di file e dati del browser)?
L’operazione non può essere annullata!</numerusform>
            <numerusform>Vuoi davvero pulire i %n elementi selezionati (%1 di file e dati del browser)?
L’operazione non può essere annullata!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n elemento pulito, %1 liberati</numerusform>
            <numerusform>%n elementi puliti, %1 liberati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>Non è stato possibile rimuovere %n elemento.</numerusform>
            <numerusform>Non è stato possibile rimuovere %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>Pulire %n elemento selezionato (%1 di file e dati del browser)?</numerusform>
            <numerusform>Pulire %n elementi selezionati (%1 di file e dati del browser)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n spostato nel Cestino.</numerusform>
            <numerusform>%1: %n spostati nel Cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n eliminato definitivamente.</numerusform>
            <numerusform>%1: %n eliminati definitivamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n file non accettato dal Cestino è stato lasciato com&apos;era.</numerusform>
            <numerusform>%n file non accettati dal Cestino sono stati lasciati come erano.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: nel Cestino</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: eliminazione definitiva</translation>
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
        <source>Start Full Scan</source>
        <translation>Scansiona tutto</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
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
        <source>Can be cleaned</source>
        <translation>Da pulire</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Pronto per la scansione</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scansiona</translation>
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
        <source>Cleaning...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Pulisci tutto</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>L’anello mostra ciò che è selezionato per «Pulisci tutto»: %1% (%2 di %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n file</numerusform>
            <numerusform>%1  |  %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>Non rimossi</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>Non è stato possibile rimuovere %n elemento</numerusform>
            <numerusform>Non è stato possibile rimuovere %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>modificato dopo la scansione</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in uso</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>non è stato possibile rimuoverlo</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>il Cestino non l’ha accettato</translation>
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
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>File temporanei di sistema</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>File nelle cartelle Temp di Windows</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>File di prefetch</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>File della cache di prefetch di Windows</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Cache delle miniature</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Cache delle miniature di Esplora risorse</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>File di log</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>File di log del sistema e delle applicazioni</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Log di Windows Update</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>File di log degli aggiornamenti automatici di Windows</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>File di log di IIS</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>Log del server web IIS</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Dump della memoria</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>File di dump di arresti anomali ed errori di sistema</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Cache di Windows Update</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Cache dei download di Windows Update</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Segnalazioni errori</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>File di Segnalazione errori Windows</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>File di Ottimizzazione recapito</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Cache di Ottimizzazione recapito di Windows Update</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Cronologia analisi di Windows Defender</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Cronologia analisi e cache di backup di Microsoft Defender</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>Cache e log di .NET Framework</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>File temporanei e di log di Microsoft .NET Framework</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>Log del controllo di integrità del sistema</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Log del Controllo file di sistema di Windows</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Cache del programma di installazione</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>File temporanei di Windows Installer</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Collegamenti ai file aperti di recente</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Cache dei caratteri</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>File della cache dei caratteri di Windows</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Installazione precedente di Windows</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Vecchi backup del sistema dopo l’aggiornamento di Windows</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Cache web</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>Cache di rete e web del sistema</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Cache di Office</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>File temporanei e di cache di Microsoft Office</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Log dei prodotti Tencent</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Log dei prodotti Tencent come QQ e WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>Cache NVIDIA</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>Cache dei driver e degli shader NVIDIA</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>Cache AMD</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>Cache dei driver e degli shader AMD</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>Cache degli shader DirectX</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>Cache di compilazione degli shader DirectX</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Dati di Windows Search</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>File temporanei dell’indice di Windows Search</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Dati di diagnostica</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Log di diagnostica e telemetria di Windows</translation>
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
        <source>%1 MB</source>
        <translation>%1 MB</translation>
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
        <source>Start Scan</source>
        <translation>Scansiona</translation>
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
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Selezionati: 0 file (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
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
        <source>Confirm Delete</source>
        <translation>Conferma eliminazione</translation>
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
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>Trovato %n file di grandi dimensioni, totale %1</numerusform>
            <numerusform>Trovati %n file di grandi dimensioni, totale %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Selezionato: %n file (%1)</numerusform>
            <numerusform>Selezionati: %n file (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>Vuoi davvero eliminare il file selezionato?

Totale: %1

L’operazione non può essere annullata!</numerusform>
            <numerusform>Vuoi davvero eliminare i %n file selezionati?

Totale: %1

L’operazione non può essere annullata!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>Non è stato possibile eliminare %n file.</numerusform>
            <numerusform>Non è stato possibile eliminare %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n file non può andare nel Cestino. Eliminarlo definitivamente?</numerusform>
            <numerusform>%n file non possono andare nel Cestino. Eliminarli definitivamente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>Spostare il file selezionato (%n) nel Cestino?

Totale: %1</numerusform>
            <numerusform>Spostare i %n file selezionati nel Cestino?

Totale: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n file spostato nel Cestino.</numerusform>
            <numerusform>%n file spostati nel Cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n file eliminato definitivamente.</numerusform>
            <numerusform>%n file eliminati definitivamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>Spostare questo file nel Cestino?

%1
Dimensione: %2</translation>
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
        <source>Show Main Window</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Informazioni su Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - Strumento di pulizia del PC&lt;/h3&gt;&lt;p&gt;Versione %1&lt;/p&gt;&lt;p&gt;Pulisci il tuo PC con un clic!&lt;br&gt;Rimuovi file inutili, dati del browser e problemi del registro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Il programma è stato ridotto a icona nell’area di notifica. Fai doppio clic sull’icona per ripristinarlo.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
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
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>byte esadecimale non valido «%1»</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>il vecchio formato REGEDIT4 non è supportato</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>la prima riga non è «%1»</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>una riga di chiave deve terminare con «]»</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>chiave radice sconosciuta «%1»</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>percorso della chiave non valido</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>una chiave radice non può essere eliminata</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>il nome del valore non ha le virgolette di chiusura</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>nome del valore non valido</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>testo inatteso «%1»</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>un valore fuori da una sezione di chiave</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>atteso «=» dopo il nome del valore</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>dati stringa non validi</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>dati DWORD non validi</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>dati del valore sconosciuti</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>dati esadecimali non validi</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>tipo esadecimale non valido</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>il file termina all’interno di un valore su più righe</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>più grande di %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>il testo UTF-16 ha un numero dispari di byte</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>il testo non è né UTF-16 con indicatore dell’ordine dei byte né UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>il file è cambiato durante la lettura</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>è il file del registro stesso</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>lì si trova qualcosa che non è un file normale</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>impossibile scrivere nella cartella</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>impossibile rinominare il file scritto con il nome definitivo</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Pulisci il registro</translation>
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
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>Stai per pulire &lt;b&gt;%n&lt;/b&gt; voce del registro non valida</numerusform>
            <numerusform>Stai per pulire &lt;b&gt;%n&lt;/b&gt; voci del registro non valide</numerusform>
        </translation>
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
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>Impossibile modificare il registro (%1). Non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file del registro %1: %2</translation>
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
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nessun elemento selezionato</translation>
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
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>Pulita %n voce del registro.</numerusform>
            <numerusform>Pulite %n voci del registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>Ripristina backup del registro</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Backup scritti prima delle pulizie del registro e delle rimozioni di voci di avvio, il più recente per primo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chiavi</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Ancora nessun backup.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Apri un altro file…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>Copia di un file della cartella Esecuzione automatica: ricopiala nella cartella per ripristinarla.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>Non leggibile: riga %1: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Apri file di registro</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>File di registro (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 non può essere ripristinato (%2). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Chiavi create: %1
Valori impostati: %2
Chiavi eliminate: %3
Valori eliminati: %4
Già come nel backup: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 non è stato ripristinato completamente: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 è stato ripristinato.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>Riscrivere nel registro %1 e %2 di %3?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n chiave</numerusform>
            <numerusform>%n chiavi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n valore</numerusform>
            <numerusform>%n valori</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>Trovato %n file di grandi dimensioni (%1)</numerusform>
            <numerusform>Trovati %n file di grandi dimensioni (%1)</numerusform>
        </translation>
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
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Sposta i file eliminati nel Cestino</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>File inutili</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Dati del browser</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>File di grandi dimensioni</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Elimina i backup più vecchi di</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>I cinque backup più recenti vengono sempre conservati.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Esclusioni</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Cartelle, file e modelli di nome (come *.psd) che le scansioni non elencano mai. I percorsi possono usare segnaposto come %USERPROFILE%.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Percorso o modello</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Escludi cartella</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Escludi file</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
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
        <source>All scanned locations</source>
        <translation>Tutti i percorsi analizzati</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n file più piccolo</numerusform>
            <numerusform>%n file più piccoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n file più piccolo in %1</numerusform>
            <numerusform>%n file più piccoli in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n file)</numerusform>
            <numerusform>%1 (%n file)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n file, %1</numerusform>
            <numerusform>%n file, %1</numerusform>
        </translation>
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
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>non c’è nessuna voce di avvio da rimuovere</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>nessun file di backup indicato</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>il file di backup %1 esiste già</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>il backup non può contenere esattamente il valore Run (il suo nome contiene un a capo)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>impossibile leggere il valore Run</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>impossibile scrivere il backup: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>impossibile eliminare il valore Run (backup conservato in %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>impossibile scrivere il backup in %1</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>impossibile eliminare il file (backup conservato in %1)</translation>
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
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>%n programma</numerusform>
            <numerusform>%n programmi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>%n elemento di avvio</numerusform>
            <numerusform>%n elementi di avvio</numerusform>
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
