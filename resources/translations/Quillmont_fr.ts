<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Votre majordome système personnel

🧹 Nettoyeur de fichiers : libérez de l’espace disque
🌐 Nettoyeur de navigateurs : protégez votre vie privée
🔧 Nettoyeur de registre : améliorez les performances
⚡ Gestion du démarrage : accélérez le démarrage</translation>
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
        <translation>le fichier est plus grand qu’une sauvegarde ne peut l’être</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>Outil de nettoyage</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Analysez et nettoyez les fichiers inutiles</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Nettoyable</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Cliquez sur « Lancer l’analyse » pour trouver les éléments à nettoyer</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Sélection : --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Lancer l’analyse</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirmer le nettoyage</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Risque élevé : %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Voulez-vous vraiment nettoyer %n élément sélectionné ?
Cette action est irréversible !</numerusform>
            <numerusform>Voulez-vous vraiment nettoyer les %n éléments sélectionnés ?
Cette action est irréversible !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Sélection : %n élément, %1</numerusform>
            <numerusform>Sélection : %n éléments, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Sélection : %n élément</numerusform>
            <numerusform>Sélection : %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n élément nettoyé, %1 libérés</numerusform>
            <numerusform>%n éléments nettoyés, %1 libérés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>Déplacer l&apos;élément sélectionné (%n) vers la Corbeille ?</numerusform>
            <numerusform>Déplacer les %n éléments sélectionnés vers la Corbeille ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n fichier ne peut pas aller dans la Corbeille. Le supprimer définitivement ?</numerusform>
            <numerusform>%n fichiers ne peuvent pas aller dans la Corbeille. Les supprimer définitivement ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n élément (%1) déplacé vers la Corbeille.</numerusform>
            <numerusform>%n éléments (%1) déplacés vers la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n supprimé définitivement, %1 libérés.</numerusform>
            <numerusform>%n supprimés définitivement, %1 libérés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n supprimé définitivement.</numerusform>
            <numerusform>%n supprimés définitivement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n élément n&apos;a pas pu être supprimé.</numerusform>
            <numerusform>%n éléments n&apos;ont pas pu être supprimés.</numerusform>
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
        <translation> est en cours d’exécution, certains fichiers risquent de ne pas être supprimés</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>Nettoyeur de navigateurs</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Nettoyez le cache, les cookies et l’historique du navigateur</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Données nettoyables</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Choisir le navigateur :</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>Navigateur en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>Les fichiers qu&apos;un navigateur en cours d&apos;exécution garde ouverts ne peuvent pas être supprimés, et il peut réécrire ses données. Fermez-le et cliquez de nouveau sur « Nettoyer », ignorez ses données cette fois ou nettoyez quand même.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Le fermer et réessayer</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Ignorer ce navigateur</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Nettoyer quand même</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Cache du navigateur</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Fichiers temporaires du cache des pages Web</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Cache de code</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>Cache du code JavaScript</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache GPU</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache du rendu GPU</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Cache des shaders</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>Cache de compilation des shaders GPU</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service Workers</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Cache des Service Workers</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Cache multimédia</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Cache des fichiers multimédias</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Cache réseau</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>Cache des requêtes réseau HTTP</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Liste de raccourcis</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Cache des icônes des listes de raccourcis de la barre des tâches</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Stockage Blob</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Stockage temporaire de données binaires</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>Journaux WebRTC</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Journaux de débogage des appels vidéo</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Rapports de plantage</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>Fichiers de rapports de plantage du navigateur</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Journaux du navigateur</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Journaux de débogage et d’erreurs du navigateur</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniatures des sites Web</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniatures des sites Web de la page Nouvel onglet</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Cache des favicons</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Cache des icônes de sites Web (favicons)</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Cache des polices</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Fichiers du cache des polices Web</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Stockage local</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Stockage local des sites Web (les paramètres des sites peuvent être perdus)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Stockage de bases de données des sites Web (les données hors connexion peuvent être perdues)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Cookies des sites Web (reconnexion nécessaire sur tous les sites)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Historique de navigation</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Historique des pages Web visitées</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Historique des téléchargements (les fichiers téléchargés ne sont pas supprimés)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Données de session</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Données de la session actuelle et des sessions récentes (des onglets peuvent être perdus)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Données de formulaires</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Données de saisie automatique des formulaires (à ressaisir après le nettoyage)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Données de navigation sécurisée</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Données de protection de la navigation sécurisée (nettoyage déconseillé)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>Afficher plus (%n restant)</numerusform>
            <numerusform>Afficher plus (%n restants)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>Veuillez patienter jusqu’à la fin de l’analyse ou du nettoyage en cours.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirmer le nettoyage</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>Les entrées du registre n’ont pas été nettoyées : %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Sauvegarde du registre : %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>Non nettoyé, car analysé à nouveau entre-temps : %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Tout nettoyer</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>Nettoyage des fichiers inutiles...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>Nettoyage des données de navigation...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>Nettoyage des entrées du registre...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Données de navigation</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Problèmes du registre</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Voulez-vous vraiment nettoyer %n élément sélectionné (%1 de fichiers et de données de navigation) ?
Cette action est irréversible !</numerusform>
            <numerusform>Voulez-vous vraiment nettoyer les %n éléments sélectionnés (%1 de fichiers et de données de navigation) ?
Cette action est irréversible !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n élément nettoyé, %1 libérés</numerusform>
            <numerusform>%n éléments nettoyés, %1 libérés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n élément n’a pas pu être supprimé.</numerusform>
            <numerusform>%n éléments n’ont pas pu être supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>Nettoyer %n élément sélectionné (%1 de fichiers et de données de navigation) ?</numerusform>
            <numerusform>Nettoyer %n éléments sélectionnés (%1 de fichiers et de données de navigation) ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1 : %n déplacé vers la Corbeille.</numerusform>
            <numerusform>%1 : %n déplacés vers la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1 : %n supprimé définitivement.</numerusform>
            <numerusform>%1 : %n supprimés définitivement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n fichier refusé par la Corbeille a été laissé tel quel.</numerusform>
            <numerusform>%n fichiers refusés par la Corbeille ont été laissés tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1 : vers la Corbeille</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1 : suppression définitive</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>CleanItemWidget</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>Prêt à nettoyer votre PC</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Recherchez les fichiers inutiles et libérez de l’espace</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>Analyse complète</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Gardez votre PC au meilleur de ses performances</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Nettoyable</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Prêt pour l’analyse</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Astuce :&lt;/span&gt; un nettoyage régulier peut améliorer les performances de votre PC jusqu’à 30 %</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analyse en cours...</translation>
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
        <translation>Nettoyage en cours...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Tout nettoyer</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>L’anneau indique ce qui est coché pour « Tout nettoyer » : %1&#xa0;% (%2 sur %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>Ouvrir l’emplacement du fichier</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n fichier</numerusform>
            <numerusform>%1  |  %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>Non supprimés</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>%n élément n&apos;a pas pu être supprimé</numerusform>
            <numerusform>%n éléments n&apos;ont pas pu être supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>modifié depuis l&apos;analyse</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>la Corbeille ne l’a pas accepté</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Nettoyeur de fichiers</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Nettoyez les fichiers temporaires, le cache et les journaux</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>À libérer</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>Fichiers temporaires du système</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Fichiers des dossiers Temp de Windows</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>Fichiers Prefetch</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Fichiers du cache Prefetch de Windows</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Cache des miniatures</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Cache des miniatures de l’Explorateur Windows</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>Fichiers journaux</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>Fichiers journaux du système et des applications</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Journaux de Windows Update</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Fichiers journaux des mises à jour automatiques de Windows</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>Fichiers journaux IIS</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>Journaux du serveur Web IIS</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Vidages mémoire</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>Fichiers de vidage après un plantage ou une erreur système</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Cache de Windows Update</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Cache des téléchargements de Windows Update</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Rapports d’erreurs</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Fichiers du rapport d’erreurs Windows</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>Fichiers d’optimisation de la distribution</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Cache d’optimisation de la distribution de Windows Update</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Historique d’analyse de Windows Defender</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Historique d’analyse et cache de sauvegarde de Microsoft Defender</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>Cache et journaux de .NET Framework</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Fichiers temporaires et journaux de Microsoft .NET Framework</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>Journaux de vérification de l’intégrité du système</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Journaux du vérificateur des fichiers système de Windows</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Cache du programme d’installation</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Fichiers temporaires de Windows Installer</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Raccourcis vers les fichiers récemment ouverts</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Cache des polices</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Fichiers du cache des polices de Windows</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Ancienne installation de Windows</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Anciennes sauvegardes du système après une mise à niveau de Windows</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Cache Web</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>Cache réseau et Web du système</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Cache d’Office</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Fichiers temporaires et cache de Microsoft Office</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Journaux des produits Tencent</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Journaux des produits Tencent tels que QQ et WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>Cache NVIDIA</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>Cache des pilotes et des shaders NVIDIA</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>Cache AMD</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>Cache des pilotes et des shaders AMD</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>Cache des shaders DirectX</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>Cache de compilation des shaders DirectX</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Données de Windows Search</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Fichiers temporaires de l’index Windows Search</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Données de diagnostic</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Journaux de diagnostic et de télémétrie de Windows</translation>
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
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Rechercher les fichiers volumineux</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Analysez et nettoyez les fichiers qui occupent beaucoup d’espace disque</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Choisir l’emplacement à analyser</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Taille minimale des fichiers :</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disque local</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (amovible)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Résultats de l’analyse</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>0 fichier volumineux trouvé, 0 B au total</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Sélection : 0 fichier (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Taille de fichier personnalisée</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Saisissez la taille minimale des fichiers (MB) :</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Veuillez sélectionner au moins un lecteur à analyser.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>Aucun fichier volumineux ne correspond aux critères.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Suppression terminée</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Ouvrir l’emplacement du fichier</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Supprimer ce fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>Voulez-vous vraiment supprimer ce fichier ?

%1
Taille : %2

Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>Impossible de supprimer ce fichier. Il est peut-être utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>Tous les fichiers ont été supprimés</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 Ouvrir l&apos;emplacement</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>%n fichier volumineux trouvé, %1 au total</numerusform>
            <numerusform>%n fichiers volumineux trouvés, %1 au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Sélection : %n fichier (%1)</numerusform>
            <numerusform>Sélection : %n fichiers (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n fichier sélectionné ?

Total : %1

Cette action est irréversible !</numerusform>
            <numerusform>Voulez-vous vraiment supprimer les %n fichiers sélectionnés ?

Total : %1

Cette action est irréversible !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être supprimé.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n fichier ne peut pas aller dans la Corbeille. Le supprimer définitivement ?</numerusform>
            <numerusform>%n fichiers ne peuvent pas aller dans la Corbeille. Les supprimer définitivement ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>Déplacer le fichier sélectionné (%n) vers la Corbeille ?

Total : %1</numerusform>
            <numerusform>Déplacer les %n fichiers sélectionnés vers la Corbeille ?

Total : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n fichier déplacé vers la Corbeille.</numerusform>
            <numerusform>%n fichiers déplacés vers la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n fichier supprimé définitivement.</numerusform>
            <numerusform>%n fichiers supprimés définitivement.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>Déplacer ce fichier vers la Corbeille ?

%1
Taille : %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Erreur de configuration</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>Impossible de charger le lien de la page.

Veuillez contacter l’assistance technique ou réinstaller le logiciel.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>Impossible d’ouvrir le navigateur</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>Impossible d’ouvrir le navigateur par défaut.

Veuillez copier le lien et l’ouvrir manuellement :
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Gros fichiers</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont – Outil de nettoyage du PC</translation>
    </message>
    <message>
        <source>Show Main Window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>À propos de Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont – Outil de nettoyage du PC&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Nettoyez votre PC en un clic !&lt;br&gt;Supprimez les fichiers inutiles, les données de navigation et les problèmes du registre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Le programme a été réduit dans la zone de notification. Double-cliquez sur l’icône pour le restaurer.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Nettoyage en cours...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>Analyse du système...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>Suppression des fichiers...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Nettoyé : %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>octet hexadécimal incorrect « %1 »</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>l’ancien format REGEDIT4 n’est pas pris en charge</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>la première ligne n’est pas « %1 »</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>une ligne de clé doit se terminer par « ] »</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>clé racine inconnue « %1 »</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>chemin de clé incorrect</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>une clé racine ne peut pas être supprimée</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>le nom de la valeur n’a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>nom de valeur incorrect</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texte inattendu « %1 »</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>une valeur hors d’une section de clé</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>« = » attendu après le nom de la valeur</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>données de chaîne mal formées</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>données DWORD mal formées</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>données de valeur inconnues</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>données hexadécimales mal formées</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>type hexadécimal mal formé</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>le fichier se termine au milieu d’une valeur continuée</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus grand que %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>le texte UTF-16 a un nombre impair d’octets</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>le texte n’est ni de l’UTF-16 avec indicateur d’ordre des octets, ni de l’UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>c’est le fichier du registre lui-même</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>il s’y trouve autre chose qu’un fichier ordinaire</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>un fichier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>impossible d’écrire dans le dossier</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>impossible de renommer le fichier écrit à son emplacement final</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Nettoyer le registre</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Sauvegarder le registre avant le nettoyage (recommandé)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ Le fichier de sauvegarde permet de restaurer les entrées de registre supprimées par erreur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Lancer le nettoyage</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Choisir l’emplacement de la sauvegarde</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Fichiers de registre (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; entrée de registre non valide va être nettoyée</numerusform>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; entrées de registre non valides vont être nettoyées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Chemins de logiciels non valides</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Entrées de registre pointant vers des emplacements inexistants</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>Analyse des chemins de logiciels non valides...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Associations de fichiers non valides</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>Associations de fichiers pointant vers des programmes absents</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>Analyse des associations de fichiers non valides...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>COM/ActiveX non valides</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Composants COM et contrôles ActiveX non valides</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>Analyse des composants COM non valides...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Références de polices non valides</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Entrées de registre pointant vers des fichiers de polices inexistants</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>Analyse des références de polices non valides...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Éléments de démarrage non valides</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Éléments de démarrage pointant vers des programmes inexistants</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>Analyse des éléments de démarrage non valides...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>DLL partagées non valides</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>Références à des fichiers DLL partagés inexistants</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>Analyse des DLL partagées non valides...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>Cache MUI</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>Données du cache MUI des applications</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>Analyse du cache MUI...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin : %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Commande : %1</translation>
    </message>
    <message>
        <source>DLL: %1</source>
        <translation>DLL : %1</translation>
    </message>
    <message>
        <source>EXE: %1</source>
        <translation>EXE : %1</translation>
    </message>
    <message>
        <source>Font file: %1</source>
        <translation>Fichier de police : %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>Chemin de la DLL : %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>La sauvegarde du registre n’a pas pu être écrite dans %1 (%2). Rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>Le registre ne peut pas être modifié (%1). Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier du registre %1 : %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>Nettoyeur de registre</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Nettoyez les entrées de registre non valides</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Problèmes trouvés</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sauvegarde : %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Aucune sauvegarde n’a été écrite.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>%n entrée du registre nettoyée.</numerusform>
            <numerusform>%n entrées du registre nettoyées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>Restaurer une sauvegarde du registre</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Sauvegardes écrites avant les nettoyages du registre et les suppressions d&apos;entrées de démarrage, la plus récente d&apos;abord.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Aucune sauvegarde pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Ouvrir un autre fichier…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>Copie d&apos;un fichier du dossier Démarrage : recopiez-la dans le dossier Démarrage pour la restaurer.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>Illisible : ligne %1 : %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Ouvrir un fichier de registre</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Fichiers du registre (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 ne peut pas être restauré (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Clés créées : %1
Valeurs écrites : %2
Clés supprimées : %3
Valeurs supprimées : %4
Déjà comme sauvegardé : %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 n&apos;a pas été entièrement restauré : %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 a été restauré.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>Réécrire dans le registre %1 et %2 de %3 ?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n clé</numerusform>
            <numerusform>%n clés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n valeur</numerusform>
            <numerusform>%n valeurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Prudence</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>Risque élevé</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>Recherche des fichiers volumineux...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>0 fichier volumineux trouvé (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Analyse : %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>%n fichier volumineux trouvé (%1)</numerusform>
            <numerusform>%n fichiers volumineux trouvés (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Lancer au démarrage de Windows</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Demander confirmation avant le nettoyage</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Sauvegarder le registre avant le nettoyage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Déplacer les fichiers supprimés vers la Corbeille</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>Fichiers indésirables</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Données du navigateur</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Gros fichiers</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Supprimer les sauvegardes de plus de</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>Les cinq sauvegardes les plus récentes sont toujours conservées.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Dossiers, fichiers et motifs de nom (comme *.psd) que les analyses ne listent jamais. Les chemins acceptent des variables comme %USERPROFILE%.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Chemin ou motif</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Exclure un dossier</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Ajouter un fichier…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Exclure un fichier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Carte de l&apos;espace</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>Tous les emplacements analysés</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %3 % de %4</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>La taille des dossiers n&apos;est pas connue pour ces résultats.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>Ce dossier ne contient aucun fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n fichier plus petit</numerusform>
            <numerusform>%n fichiers plus petits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n fichier plus petit dans %1</numerusform>
            <numerusform>%n fichiers plus petits dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n fichier)</numerusform>
            <numerusform>%1 (%n fichiers)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n fichier, %1</numerusform>
            <numerusform>%n fichiers, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ Remonter</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>Fichiers plus petits</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>il n’y a aucune entrée de démarrage à supprimer</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>aucun fichier de sauvegarde indiqué</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>le fichier de sauvegarde %1 existe déjà</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>la sauvegarde ne peut pas contenir exactement la valeur Run (son nom contient un saut de ligne)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>impossible de lire la valeur Run</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>impossible d’écrire la sauvegarde : %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>impossible de supprimer la valeur Run (sauvegarde conservée dans %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>impossible d’écrire la sauvegarde dans %1</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>impossible de supprimer le fichier (sauvegarde conservée dans %1)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Gestion du démarrage</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Cochez les programmes à lancer au démarrage</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Rechercher des programmes...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>Les programmes cochés se lanceront automatiquement au démarrage</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>Analyse des programmes installés...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>Le premier chargement peut prendre quelques secondes</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>Impossible d’ajouter l’élément de démarrage</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>Impossible de supprimer l’élément de démarrage</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Registre, utilisateur actuel (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Registre, tous les utilisateurs (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Registre, tous les utilisateurs, 32 bits (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Dossier de démarrage, utilisateur actuel</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Dossier de démarrage, tous les utilisateurs</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>Dossier autostart</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Programme installé, aucune entrée de démarrage</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>Aucune entrée de démarrage ni aucun programme ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Supprimer l’entrée de démarrage</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>Supprimer « %1 » (%2) ? Son programme est introuvable. Une sauvegarde est d’abord écrite dans %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>Impossible de supprimer « %1 » : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>%n programme</numerusform>
            <numerusform>%n programmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>%n au démarrage</numerusform>
            <numerusform>%n au démarrage</numerusform>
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
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>La langue a été modifiée.

L’application va maintenant redémarrer.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>Impossible de redémarrer l’application.

Veuillez la relancer pour utiliser la nouvelle langue.</translation>
    </message>
</context>
</TS>
