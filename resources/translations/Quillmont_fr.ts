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
        <source>Are you sure you want to clean %1 selected items?
This action cannot be undone!</source>
        <translation>Voulez-vous vraiment nettoyer les %1 éléments sélectionnés ?
Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Selected: %1 items, %2</source>
        <translation>Sélection : %1 éléments, %2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Selected: %1 items</source>
        <translation>Sélection : %1 éléments</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 éléments nettoyés, %2 libérés</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Risque élevé : %1</translation>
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
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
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
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Load more (%1 remaining)</source>
        <translation>Afficher plus (%1 restants)</translation>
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
        <source>Are you sure you want to clean %1 selected items (%2 of files and browser data)?
This action cannot be undone!</source>
        <translation>Voulez-vous vraiment nettoyer les %1 éléments sélectionnés (%2 de fichiers et de données de navigation) ?
Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 éléments nettoyés, %2 libérés</translation>
    </message>
    <message>
        <source>%1 items could not be removed.</source>
        <translation>%1 éléments n’ont pas pu être supprimés.</translation>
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
        <source>🔍  Start Full Scan</source>
        <translation>🔍  Analyse complète</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Quillmont 5.0</source>
        <translation>Quillmont 5.0</translation>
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
        <source>GB</source>
        <translation type="vanished">GB</translation>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 Analyser</translation>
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
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Nettoyage en cours...</translation>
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
        <translation>🗑️ Tout nettoyer</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>L’anneau indique ce qui est coché pour « Tout nettoyer » : %1&#xa0;% (%2 sur %3)</translation>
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
        <source>%1  |  %2 files</source>
        <translation>%1  |  %2 fichiers</translation>
    </message>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 Analyser</translation>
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
        <source>← Back</source>
        <translation>← Retour</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Sélection : 0 fichier (0 B)</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Supprimer la sélection</translation>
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
        <source>Found %1 large files, total %2</source>
        <translation>%1 fichiers volumineux trouvés, %2 au total</translation>
    </message>
    <message>
        <source>Selected: %1 files (%2)</source>
        <translation>Sélection : %1 fichiers (%2)</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected %1 files?

Total: %2

This action cannot be undone!</source>
        <translation>Voulez-vous vraiment supprimer les %1 fichiers sélectionnés ?

Total : %2

Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Deleted %1 files successfully.</source>
        <translation>%1 fichiers supprimés avec succès.</translation>
    </message>
    <message>
        <source> %1 files failed to delete.</source>
        <translation> %1 fichiers n’ont pas pu être supprimés.</translation>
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
        <source>显示主窗口</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>À propos de Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont – Outil de nettoyage du PC&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Nettoyez votre PC en un clic !&lt;br&gt;Supprimez les fichiers inutiles, les données de navigation et les problèmes du registre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Le programme a été réduit dans la zone de notification. Double-cliquez sur l’icône pour le restaurer.</translation>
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
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Nettoyer le registre</translation>
    </message>
    <message>
        <source>About to clean &lt;b&gt;%1&lt;/b&gt; invalid registry entries</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; entrées de registre non valides vont être nettoyées</translation>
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
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>没有选中任何项目</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Cleaned %1 registry entries.</source>
        <translation>%1 entrées du registre nettoyées.</translation>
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
    <message>
        <source>Found %1 large files (%2)</source>
        <translation>%1 fichiers volumineux trouvés (%2)</translation>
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
        <source>%1 smaller files</source>
        <translation>%1 fichiers plus petits</translation>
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
        <source>%1 smaller files in %2</source>
        <translation>%1 fichiers plus petits dans %2</translation>
    </message>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 fichiers)</translation>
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
    <message>
        <source>%1 files, %2</source>
        <translation>%1 fichiers, %2</translation>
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
        <source>0 programs</source>
        <translation>0 programme</translation>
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
        <source>%1 programs · %2 startup items</source>
        <translation>%1 programmes · %2 au démarrage</translation>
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
