<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>Su mayordomo personal del sistema

🧹 Limpiador de basura: libere espacio en disco
🌐 Limpiador de navegadores: proteja su privacidad
🔧 Limpiador del registro: mejore el rendimiento del sistema
⚡ Gestor de inicio: acelere el arranque</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>the file is larger than a backup can be</source>
        <translation>el archivo es más grande de lo que puede ser una copia de seguridad</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>Herramienta de limpieza</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Analice y limpie los archivos innecesarios</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Se puede limpiar</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Haga clic en «Iniciar análisis» para buscar elementos que limpiar</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Seleccionados: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Limpiar ahora</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No hay elementos seleccionados</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirmar limpieza</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Riesgo alto: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>¿Seguro que desea limpiar el elemento seleccionado?
¡Esta acción no se puede deshacer!</numerusform>
            <numerusform>¿Seguro que desea limpiar los %n elementos seleccionados?
¡Esta acción no se puede deshacer!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Seleccionado: %n elemento, %1</numerusform>
            <numerusform>Seleccionados: %n elementos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Seleccionado: %n elemento</numerusform>
            <numerusform>Seleccionados: %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n elemento limpiado, %1 liberados</numerusform>
            <numerusform>%n elementos limpiados, %1 liberados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>¿Mover el %n elemento seleccionado a la Papelera de reciclaje?</numerusform>
            <numerusform>¿Mover los %n elementos seleccionados a la Papelera de reciclaje?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n archivo no puede ir a la Papelera de reciclaje. ¿Eliminarlo permanentemente?</numerusform>
            <numerusform>%n archivos no pueden ir a la Papelera de reciclaje. ¿Eliminarlos permanentemente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n elemento (%1) movido a la Papelera de reciclaje.</numerusform>
            <numerusform>%n elementos (%1) movidos a la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n eliminado permanentemente, %1 liberados.</numerusform>
            <numerusform>%n eliminados permanentemente, %1 liberados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n eliminado permanentemente.</numerusform>
            <numerusform>%n eliminados permanentemente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>No se pudo eliminar %n elemento.</numerusform>
            <numerusform>No se pudieron eliminar %n elementos.</numerusform>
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
        <translation> está en ejecución; es posible que algunos archivos no se eliminen</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>Limpiador de navegadores</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Limpie la caché, las cookies y el historial del navegador</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Datos que limpiar</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Seleccione el navegador:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>Navegador en ejecución</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 se está ejecutando.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>Los archivos que un navegador en ejecución mantiene abiertos no se pueden eliminar, y puede volver a escribir sus datos. Ciérrelo y pulse de nuevo «Limpiar ahora», omita sus datos esta vez o limpie de todos modos.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Cerrarlo y volver a intentarlo</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Omitir este navegador</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Limpiar de todos modos</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Caché del navegador</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Archivos temporales de caché de páginas web</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Caché de código</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>Caché de código JavaScript</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>Caché de GPU</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>Caché de renderizado de GPU</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Caché de sombreadores</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>Caché de compilación de sombreadores de GPU</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service Workers</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Caché de Service Workers</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Caché multimedia</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Caché de archivos multimedia</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Caché de red</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>Caché de solicitudes de red HTTP</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Lista de accesos directos</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Caché de iconos de las listas de accesos directos de la barra de tareas</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Almacenamiento de blobs</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Almacenamiento temporal de datos binarios</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>Registros de WebRTC</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Registros de depuración de videollamadas</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Informes de bloqueos</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>Archivos de informes de bloqueos del navegador</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Registros del navegador</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Registros de depuración y errores del navegador</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniaturas de sitios web</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniaturas de sitios web de la página Nueva pestaña</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Caché de favicons</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Caché de iconos de sitios web (favicons)</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Caché de fuentes</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Archivos de caché de fuentes web</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Almacenamiento local</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Almacenamiento local de sitios web (puede perderse la configuración de los sitios)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Almacenamiento de bases de datos de sitios web (pueden perderse los datos sin conexión)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Cookies de sitios web (habrá que volver a iniciar sesión en todos los sitios)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Historial de navegación</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Registros del historial de navegación</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Registros del historial de descargas (los archivos descargados no se eliminan)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Datos de sesión</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Datos de la sesión actual y de las recientes (pueden perderse las pestañas)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Datos de formularios</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Datos de autocompletado de formularios (habrá que volver a introducirlos tras la limpieza)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Datos de Navegación segura</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Datos de protección de Navegación segura (no se recomienda limpiarlos)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>Cargar más (queda %n)</numerusform>
            <numerusform>Cargar más (quedan %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>Espere a que termine el análisis o la limpieza en curso.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No hay elementos seleccionados</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirmar limpieza</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>Las entradas del registro no se limpiaron: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Copia de seguridad del registro: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>No se limpió porque se volvió a analizar mientras tanto: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Limpiar todo</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>Limpiando archivos basura...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>Limpiando datos de navegación...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>Limpiando entradas del registro...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Datos de navegación</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Problemas del registro</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>¿Seguro que desea limpiar el elemento seleccionado (%1 de archivos y datos de navegación)?
¡Esta acción no se puede deshacer!</numerusform>
            <numerusform>¿Seguro que desea limpiar los %n elementos seleccionados (%1 de archivos y datos de navegación)?
¡Esta acción no se puede deshacer!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n elemento limpiado, %1 liberados</numerusform>
            <numerusform>%n elementos limpiados, %1 liberados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>No se pudo eliminar %n elemento.</numerusform>
            <numerusform>No se pudieron eliminar %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>¿Limpiar %n elemento seleccionado (%1 de archivos y datos del navegador)?</numerusform>
            <numerusform>¿Limpiar %n elementos seleccionados (%1 de archivos y datos del navegador)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n movido a la Papelera de reciclaje.</numerusform>
            <numerusform>%1: %n movidos a la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n eliminado permanentemente.</numerusform>
            <numerusform>%1: %n eliminados permanentemente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n archivo que la Papelera de reciclaje no aceptó se dejó como estaba.</numerusform>
            <numerusform>%n archivos que la Papelera de reciclaje no aceptó se dejaron como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: eliminación permanente</translation>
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
        <translation>Bajo</translation>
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
        <translation>Listo para limpiar su PC</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Busque archivos basura y libere espacio en disco</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>Análisis completo</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Mantenga su PC funcionando al máximo rendimiento</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Se puede limpiar</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Listo para analizar</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Consejo:&lt;/span&gt; Una limpieza periódica puede mejorar el rendimiento de su PC hasta un 30 %</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Analizando...</translation>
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
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Limpiar todo</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>El anillo muestra lo marcado para «Limpiar todo»: %1% (%2 de %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n archivo</numerusform>
            <numerusform>%1  |  %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>No eliminados</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>No se pudo eliminar %n elemento</numerusform>
            <numerusform>No se pudieron eliminar %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>modificado desde el análisis</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>en uso</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>no se pudo eliminar</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>la Papelera de reciclaje no lo aceptó</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Limpiador de basura</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Limpie los archivos temporales, la caché y los logs del sistema</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>Espacio que liberar</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>Archivos temporales del sistema</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Archivos de las carpetas temporales de Windows</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>Archivos de precarga (Prefetch)</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Archivos de caché de precarga de Windows</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Caché de miniaturas</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Caché de miniaturas del Explorador de Windows</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>Archivos de registro</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>Archivos de registro del sistema y de las aplicaciones</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Registros de Windows Update</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Archivos de registro de las actualizaciones automáticas de Windows</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>Archivos de registro de IIS</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>Registros del servidor web IIS</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Volcados de memoria</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>Archivos de volcado por bloqueos y errores del sistema</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Caché de Windows Update</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Caché de descargas de Windows Update</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Informes de errores</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Archivos del Informe de errores de Windows</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>Archivos de Optimización de distribución</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Caché de Optimización de distribución de Windows Update</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Historial de análisis de Windows Defender</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Historial de análisis y caché de copias de seguridad de Microsoft Defender</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>Caché y registros de .NET Framework</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Archivos temporales y de registro de Microsoft .NET Framework</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>Registros de comprobación de integridad del sistema</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Registros del Comprobador de archivos de sistema de Windows</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Caché del instalador</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Archivos temporales de Windows Installer</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Accesos directos a archivos abiertos recientemente</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Caché de fuentes</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Archivos de caché de fuentes de Windows</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Instalación anterior de Windows</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Copias de seguridad del sistema anterior tras actualizar Windows</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Caché web</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>Caché de red y web del sistema</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Caché de Office</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Archivos temporales y de caché de Microsoft Office</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Registros de productos de Tencent</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Registros de productos de Tencent como QQ y WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>Caché de NVIDIA</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>Caché de controladores y sombreadores de NVIDIA</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>Caché de AMD</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>Caché de controladores y sombreadores de AMD</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>Caché de sombreadores de DirectX</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>Caché de compilación de sombreadores de DirectX</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Datos de Windows Search</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Archivos temporales del índice de Windows Search</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Datos de diagnóstico</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Registros de diagnóstico y telemetría de Windows</translation>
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
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Buscar archivos grandes</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Analice y limpie los archivos que ocupan mucho espacio en disco</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Seleccione la ubicación del análisis</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Tamaño mínimo de archivo:</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco local</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (extraíble)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>Se encontraron 0 archivos grandes, 0 B en total</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Seleccionados: 0 archivos (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Tamaño de archivo personalizado</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Introduzca el tamaño mínimo de archivo (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Seleccione al menos una unidad para analizar.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>No se encontraron archivos grandes que cumplan los criterios.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Eliminación completada</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Eliminar este archivo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>¿Seguro que desea eliminar este archivo?

%1
Tamaño: %2

¡Esta acción no se puede deshacer!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>No se puede eliminar este archivo. Es posible que otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>Se han eliminado todos los archivos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 Abrir ubicación</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>Se encontró %n archivo grande, %1 en total</numerusform>
            <numerusform>Se encontraron %n archivos grandes, %1 en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Seleccionado: %n archivo (%1)</numerusform>
            <numerusform>Seleccionados: %n archivos (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>¿Seguro que desea eliminar el archivo seleccionado?

Total: %1

¡Esta acción no se puede deshacer!</numerusform>
            <numerusform>¿Seguro que desea eliminar los %n archivos seleccionados?

Total: %1

¡Esta acción no se puede deshacer!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>No se pudo eliminar %n archivo.</numerusform>
            <numerusform>No se pudieron eliminar %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n archivo no puede ir a la Papelera de reciclaje. ¿Eliminarlo permanentemente?</numerusform>
            <numerusform>%n archivos no pueden ir a la Papelera de reciclaje. ¿Eliminarlos permanentemente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>¿Mover el %n archivo seleccionado a la Papelera de reciclaje?

Total: %1</numerusform>
            <numerusform>¿Mover los %n archivos seleccionados a la Papelera de reciclaje?

Total: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n archivo movido a la Papelera de reciclaje.</numerusform>
            <numerusform>%n archivos movidos a la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n archivo eliminado permanentemente.</numerusform>
            <numerusform>%n archivos eliminados permanentemente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>¿Mover este archivo a la Papelera de reciclaje?

%1
Tamaño: %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>No se pudo cargar el enlace de la página.

Póngase en contacto con el soporte técnico o vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>No se puede abrir el navegador</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>No se puede abrir el navegador predeterminado.

Copie el enlace y ábralo manualmente:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont: herramienta de limpieza del PC</translation>
    </message>
    <message>
        <source>Show Main Window</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Acerca de Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont: herramienta de limpieza del PC&lt;/h3&gt;&lt;p&gt;Versión %1&lt;/p&gt;&lt;p&gt;¡Limpie su PC con un solo clic!&lt;br&gt;Elimine archivos basura, datos de navegación y problemas del registro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>El programa se ha minimizado en la bandeja del sistema. Haga doble clic en el icono para restaurarlo.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Análisis</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>Analizando el sistema...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>Eliminando archivos...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0&#xa0;%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Limpiado: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>¡Completado!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>La operación ha fallado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>byte hexadecimal no válido «%1»</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>no se admite el formato antiguo REGEDIT4</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>la primera línea no es «%1»</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>una línea de clave debe terminar en «]»</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>clave raíz desconocida «%1»</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>ruta de clave no válida</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>no se puede eliminar una clave raíz</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>al nombre del valor le faltan las comillas de cierre</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>nombre de valor no válido</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texto inesperado «%1»</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>un valor fuera de una sección de clave</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>se esperaba «=» después del nombre del valor</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>datos de cadena mal formados</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>datos DWORD mal formados</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>datos de valor desconocidos</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>datos hexadecimales mal formados</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>tipo hexadecimal mal formado</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>el archivo termina dentro de un valor que continúa</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>mayor de %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>el texto UTF-16 tiene un número impar de bytes</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>el texto no es UTF-16 con marca de orden de bytes ni UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>es el propio archivo del registro</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>ahí hay algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>no se puede dar al archivo escrito su nombre definitivo</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Limpiar el registro</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Hacer copia de seguridad del registro antes de limpiar (recomendado)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ La copia de seguridad permite restaurar entradas del registro eliminadas por error</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Iniciar limpieza</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Seleccione la ubicación de la copia de seguridad</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Archivos de registro (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>Se va a limpiar &lt;b&gt;%n&lt;/b&gt; entrada no válida del registro</numerusform>
            <numerusform>Se van a limpiar &lt;b&gt;%n&lt;/b&gt; entradas no válidas del registro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Rutas de software no válidas</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Entradas del registro que apuntan a ubicaciones inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>Analizando rutas de software no válidas...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Asociaciones de archivos no válidas</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>Asociaciones de archivos que apuntan a programas inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>Analizando asociaciones de archivos no válidas...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>COM/ActiveX no válidos</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Componentes COM y controles ActiveX no válidos</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>Analizando componentes COM no válidos...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Referencias de fuentes no válidas</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Entradas del registro que apuntan a archivos de fuentes inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>Analizando referencias de fuentes no válidas...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Elementos de inicio no válidos</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Elementos de inicio que apuntan a programas inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>Analizando elementos de inicio no válidos...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>DLL compartidas no válidas</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>Referencias a archivos DLL compartidos inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>Analizando DLL compartidas no válidas...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>Caché MUI</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>Datos de la caché MUI de aplicaciones</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>Analizando la caché MUI...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ruta: %1</translation>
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
        <translation>Archivo de fuente: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>Ruta de la DLL: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>No se pudo escribir la copia de seguridad del registro en %1 (%2). No se eliminó nada.</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>No se puede modificar el registro (%1). No se eliminó nada.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo del registro %1: %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>Limpiador del registro</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Limpie las entradas no válidas del registro</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Problemas encontrados</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No hay elementos seleccionados</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Copia de seguridad: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>No se escribió ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Abrir carpeta de la copia</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>Se limpió %n entrada del registro.</numerusform>
            <numerusform>Se limpiaron %n entradas del registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>Restaurar copia del registro</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Copias escritas antes de limpiar el registro y de quitar entradas de inicio, la más reciente primero.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Aún no hay copias.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Abrir otro archivo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>Copia de un archivo de la carpeta Inicio: cópiela de vuelta en la carpeta Inicio para restaurarla.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>No se puede leer: línea %1: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Abrir archivo de registro</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Archivos de registro (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 no se puede restaurar (%2). No se cambió nada.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Claves creadas: %1
Valores escritos: %2
Claves eliminadas: %3
Valores eliminados: %4
Ya como en la copia: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 no se restauró por completo: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 se restauró.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>¿Escribir de nuevo en el registro %1 y %2 de %3?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n clave</numerusform>
            <numerusform>%n claves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n valor</numerusform>
            <numerusform>%n valores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>Riesgo alto</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>Buscando archivos grandes...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>Se encontraron 0 archivos grandes (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Analizando: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>Se encontró %n archivo grande (%1)</numerusform>
            <numerusform>Se encontraron %n archivos grandes (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimizar en la bandeja al cerrar</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Confirmar antes de limpiar</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Copia de seguridad antes de limpiar el registro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Mover los archivos eliminados a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Datos del navegador</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Eliminar copias con más de</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>Las cinco copias más recientes se conservan siempre.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusiones</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Carpetas, archivos y patrones de nombre (como *.psd) que los análisis nunca listan. Las rutas admiten marcadores como %USERPROFILE%.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Ruta o patrón</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Excluir carpeta</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Añadir archivo…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Excluir archivo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Mapa de espacio</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>Todas las ubicaciones analizadas</translation>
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
        <translation>No se conocen los tamaños de carpeta de estos resultados.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>Esta carpeta no contiene archivos.</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n archivo más pequeño</numerusform>
            <numerusform>%n archivos más pequeños</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n archivo más pequeño en %1</numerusform>
            <numerusform>%n archivos más pequeños en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n archivo)</numerusform>
            <numerusform>%1 (%n archivos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n archivo, %1</numerusform>
            <numerusform>%n archivos, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ Subir</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>Archivos más pequeños</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>no hay ninguna entrada de inicio que quitar</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>no se indicó ningún archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>el archivo de copia de seguridad %1 ya existe</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>la copia de seguridad no puede guardar el valor Run exactamente (su nombre contiene un salto de línea)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>no se puede leer el valor Run</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>no se puede escribir la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>no se puede eliminar el valor Run (la copia de seguridad se conserva en %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>no se puede escribir la copia de seguridad en %1</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>no se puede eliminar el archivo (la copia de seguridad se conserva en %1)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Gestor de inicio</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Marque los programas que deben iniciarse al arrancar</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Buscar programas...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>Los programas marcados se iniciarán automáticamente al arrancar</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>Analizando programas instalados...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>La primera carga puede tardar unos segundos</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>La operación ha fallado</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>No se pudo agregar el elemento de inicio</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>No se pudo quitar el elemento de inicio</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Registro, usuario actual (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Registro, todos los usuarios (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Registro, todos los usuarios, 32 bits (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Carpeta de inicio, usuario actual</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Carpeta de inicio, todos los usuarios</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>Carpeta autostart</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Programa instalado, sin entrada de inicio</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>Ninguna entrada de inicio ni programa coincide con «%1».</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Quitar entrada de inicio</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>¿Quitar «%1» (%2)? No se encuentra su programa. Antes se escribe una copia de seguridad en %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>No se pudo quitar «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>%n programa</numerusform>
            <numerusform>%n programas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>%n elemento de inicio</numerusform>
            <numerusform>%n elementos de inicio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>Se ha cambiado el idioma.

La aplicación se reiniciará ahora.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>No se pudo reiniciar la aplicación.

Vuelva a iniciarla para usar el nuevo idioma.</translation>
    </message>
</context>
</TS>
