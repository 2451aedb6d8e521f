<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</translation>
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
        <translation>the file is larger than a backup can be</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>Cleanup Tool</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Scan and clean up unnecessary files</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Cleanable</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Click &quot;Start Scanning&quot; to find cleanable items</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Selected: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Start Scanning</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Clean Now</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No items selected</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirm Clean</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>High risk: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Are you sure you want to clean the selected item?
This action cannot be undone!</numerusform>
            <numerusform>Are you sure you want to clean %n selected items?
This action cannot be undone!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Selected: %n item, %1</numerusform>
            <numerusform>Selected: %n items, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Selected: %n item</numerusform>
            <numerusform>Selected: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>Cleaned %n item, freed %1</numerusform>
            <numerusform>Cleaned %n items, freed %1</numerusform>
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
            <numerusform>Move the %n selected item to the Recycle Bin?</numerusform>
            <numerusform>Move the %n selected items to the Recycle Bin?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Recycle Bin</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n file cannot go to the Recycle Bin. Delete it permanently?</numerusform>
            <numerusform>%n files cannot go to the Recycle Bin. Delete them permanently?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>Moved %n item (%1) to the Recycle Bin.</numerusform>
            <numerusform>Moved %n items (%1) to the Recycle Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n deleted permanently, freed %1.</numerusform>
            <numerusform>%n deleted permanently, freed %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n deleted permanently.</numerusform>
            <numerusform>%n deleted permanently.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n item could not be removed.</numerusform>
            <numerusform>%n items could not be removed.</numerusform>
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
        <translation> is running, some files may not be deleted</translation>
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
        <translation>Browser Cleaner</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Clean browser cache, cookies and history</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Cleanable Data</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Select Browser:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>Browser Running</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 is running.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Close it and try again</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Skip this browser</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Clean anyway</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Browser Cache</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Temporary web page cache files</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Code Cache</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>JavaScript code cache</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU Cache</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU rendering cache</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Shader Cache</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>GPU shader compilation cache</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service Workers</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Service Worker cache</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Media Cache</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Media file cache</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Network Cache</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>HTTP network request cache</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Jump List</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Taskbar Jump List icon cache</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Blob Storage</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Temporary binary data storage</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>WebRTC Logs</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Video call debug logs</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Crash Reports</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>Browser crash report files</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Browser Logs</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Browser debug and error logs</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Website Thumbnails</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>New Tab page website thumbnails</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Favicon Cache</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Website icon (favicon) cache</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Font Cache</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Web font cache files</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Local Storage</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Website Local Storage (site settings may be lost)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Website database storage (offline data may be lost)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Website Cookies (requires re-login to all sites)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Browsing History</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Web browsing history records</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Download History</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Download history records (downloaded files are not deleted)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Session Data</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Current and recent session data (tabs may be lost)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Form Data</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Autofill form data (requires re-entry after cleaning)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Safe Browsing Data</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Safe Browsing protection data (not recommended to clean)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>View Details</translation>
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
            <numerusform>Load more (%n remaining)</numerusform>
            <numerusform>Load more (%n remaining)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>Please wait until the running scan or clean has finished.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No items selected</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirm Clean</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>The registry entries were not cleaned: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Registry backup: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>Not cleaned because scanned again meanwhile: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Clean All</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>Cleaning junk files...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>Cleaning browser data...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>Cleaning registry entries...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk Files</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browser Data</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registry Issues</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Are you sure you want to clean the selected item (%1 of files and browser data)?
This action cannot be undone!</numerusform>
            <numerusform>Are you sure you want to clean %n selected items (%1 of files and browser data)?
This action cannot be undone!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>Cleaned %n item, freed %1</numerusform>
            <numerusform>Cleaned %n items, freed %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n item could not be removed.</numerusform>
            <numerusform>%n items could not be removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>Clean %n selected item (%1 of files and browser data)?</numerusform>
            <numerusform>Clean %n selected items (%1 of files and browser data)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n moved to the Recycle Bin.</numerusform>
            <numerusform>%1: %n moved to the Recycle Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n deleted permanently.</numerusform>
            <numerusform>%1: %n deleted permanently.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n file the Recycle Bin did not take was left as it was.</numerusform>
            <numerusform>%n files the Recycle Bin did not take were left as they were.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: moved to the Recycle Bin</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: deleted permanently</translation>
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
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>Ready to Clean Your PC</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Click the button below to scan for junk files and free up space</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>Start Full Scan</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Keep Your PC Running at Peak Performance</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk Files</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Browser Data</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Registry Issues</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Can be cleaned</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Ready to scan</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Start Scan</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scanning...</translation>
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
        <translation>Cleaning...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Clean All</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>The ring shows what is ticked for Clean All: %1% (%2 of %3)</translation>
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
        <translation>Open file location</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n file</numerusform>
            <numerusform>%1  |  %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>Not removed</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>%n item could not be removed</numerusform>
            <numerusform>%n items could not be removed</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>changed since the scan</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>could not be removed</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>the Recycle Bin did not take it</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Junk Cleaner</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Clean system temp files, cache and logs</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>Cleanable Space</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>System Temporary Files</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Files in Windows Temp folders</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>Prefetch Files</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Windows Prefetch cache files</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Thumbnail Cache</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Windows Explorer thumbnail cache</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>Log Files</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>System and application log files</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Windows Update Logs</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Windows automatic update log files</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>IIS Log Files</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>IIS Web Server logs</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Memory Dumps</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>System crash and error dump files</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Windows Update Cache</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Windows Update download cache</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Error Reports</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Windows Error Reporting files</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>Delivery Optimization Files</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Windows Update Delivery Optimization cache</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Windows Defender Scan History</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Microsoft Defender scan history and backup cache</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>.NET Framework Cache Logs</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Microsoft .NET Framework temporary and log files</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>System Integrity Check Logs</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Windows System File Checker logs</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Installer Cache</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Windows Installer temporary files</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Recent Documents</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Shortcuts to recently accessed files</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Font Cache</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Windows font cache files</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Old Windows Installation</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Old system backups after Windows upgrade</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Web Cache</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>System network and web cache</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Office Cache</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Microsoft Office temporary and cache files</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Tencent Product Logs</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Logs for Tencent products like QQ and WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA Cache</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA driver and shader cache</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>AMD Cache</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>AMD driver and shader cache</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX Shader Cache</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX shader compilation cache</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Windows Search Data</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Windows Search Index temporary files</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Diagnostic Data</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Windows diagnostic and telemetry logs</translation>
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
        <translation>Custom...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>Find Large Files</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Scan and clean files that take up a lot of disk space</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Select Scan Location</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Minimum File Size:</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Start Scan</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Local Disk</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (Removable)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Scan Results</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>Found 0 large files, total 0 B</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Selected: 0 files (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Custom File Size</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Enter minimum file size (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Please select at least one drive to scan.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan Completed</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>No large files found that match the criteria.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirm Delete</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Delete Completed</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Open file location</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Delete this file</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Delete Failed</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>Unable to delete this file. It may be in use by another program.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>All files have been deleted</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 Open location</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>Found %n large file, total %1</numerusform>
            <numerusform>Found %n large files, total %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Selected: %n file (%1)</numerusform>
            <numerusform>Selected: %n files (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>Are you sure you want to delete the selected file?

Total: %1

This action cannot be undone!</numerusform>
            <numerusform>Are you sure you want to delete the %n selected files?

Total: %1

This action cannot be undone!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n file could not be deleted.</numerusform>
            <numerusform>%n files could not be deleted.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Recycle Bin</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n file cannot go to the Recycle Bin. Delete it permanently?</numerusform>
            <numerusform>%n files cannot go to the Recycle Bin. Delete them permanently?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>Move the %n selected file to the Recycle Bin?

Total: %1</numerusform>
            <numerusform>Move the %n selected files to the Recycle Bin?

Total: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>Moved %n file to the Recycle Bin.</numerusform>
            <numerusform>Moved %n files to the Recycle Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>Deleted %n file permanently.</numerusform>
            <numerusform>Deleted %n files permanently.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>Move this file to the Recycle Bin?

%1
Size: %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Configuration error</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>Unable to load page link.

Please contact technical support or reinstall the software.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>Unable to open browser</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>Unable to open the default browser.

Please manually copy the link to visit:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Show Main Window</source>
        <translation>Show Main Window</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Junk Cleaner</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Browser Cleaner</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registry Cleaner</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Startup Manager</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Large Files</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont - PC Cleaning Tool</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>About Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>Program minimized to system tray. Double-click the icon to restore.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>正在分析系统...</source>
        <translation>Analyzing system...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>Deleting files...</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Cleaned: %1</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Completed!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>Operation failed</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Cleaning...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>bad hex byte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>the older REGEDIT4 format is not supported</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>the first line is not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>a key line must end with &quot;]&quot;</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>unknown root key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>invalid key path</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>a root key cannot be deleted</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>the value name has no closing quote</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>invalid value name</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>unexpected text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>a value outside a key section</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>&quot;=&quot; expected after the value name</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>malformed string data</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>malformed dword data</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>unknown value data</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>malformed hex data</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>malformed hex type</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>the file ends inside a continued value</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>larger than %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>the UTF-16 text has an odd number of bytes</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>the text is neither UTF-16 with a byte-order mark nor UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>the file changed while it was read</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>it is the registry file itself</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>something other than a regular file stands there</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>the folder cannot be written</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>cannot rename the written file into place</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Clean Registry</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Backup registry before cleaning (Recommended)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ Backup file can be used to restore accidentally deleted registry entries</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Start Cleaning</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Select backup location</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Registry files (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entry</numerusform>
            <numerusform>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Invalid Software Paths</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Registry entries pointing to non-existent locations</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>Scanning invalid software paths...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Invalid File Associations</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>File associations pointing to missing programs</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>Scanning invalid file associations...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>Invalid COM/ActiveX</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Invalid COM components and ActiveX controls</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>Scanning invalid COM components...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Invalid Font References</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Registry entries pointing to non-existent font files</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>Scanning invalid font references...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Invalid Startup Items</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Startup items pointing to non-existent programs</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>Scanning invalid startup items...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>Invalid Shared DLLs</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>References to non-existent shared DLL files</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>Scanning invalid shared DLLs...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>MUI Cache</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>Application MUI cache data</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>Scanning MUI cache...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Path: %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>Command: %1</translation>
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
        <translation>Font file: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>DLL path: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>The registry backup could not be written to %1 (%2). Nothing was deleted.</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>The registry cannot be changed (%1). Nothing was deleted.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>The registry file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>No items selected</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registry Cleaner</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Clean invalid registry entries</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Issues Found</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>No backup was written.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Open backup folder</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>Cleaned %n registry entry.</numerusform>
            <numerusform>Cleaned %n registry entries.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restore…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>Restore Registry Backup</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Backups written before registry cleans and startup entry removals, newest first.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>No backups yet.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Open another file…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>Cannot be read: line %1: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Open registry file</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Registry files (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 cannot be restored (%2). Nothing was changed.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 was not restored completely: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 was restored.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>Write %1 and %2 of %3 back into the registry?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n key</numerusform>
            <numerusform>%n keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n value</numerusform>
            <numerusform>%n values</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>High risk</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>Scanning for large files...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>Found 0 large files (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Scanning: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>Found %n large file (%1)</numerusform>
            <numerusform>Found %n large files (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Start with Windows</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimize to tray on close</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Confirm before cleaning</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Auto backup before registry cleaning</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Move deleted files to the Recycle Bin</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>Junk files</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Browser data</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Large files</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Delete backups older than</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>The newest five backups are always kept.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Path or pattern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Add folder…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Exclude folder</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Add file…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Exclude file</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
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
        <translation>Other</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Space map</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>All scanned locations</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %3% of %4</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>Folder sizes are not known for these results.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>This folder holds no files.</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n smaller file</numerusform>
            <numerusform>%n smaller files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n smaller file in %1</numerusform>
            <numerusform>%n smaller files in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n file)</numerusform>
            <numerusform>%1 (%n files)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n file, %1</numerusform>
            <numerusform>%n files, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ Up</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>Smaller files</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>there is no startup entry to remove</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>no backup file given</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>the backup file %1 already exists</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>the backup cannot hold the Run value exactly (its name holds a line break)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>the Run value cannot be read</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>the backup cannot be written: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>the Run value cannot be deleted (backup kept in %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>the backup cannot be written to %1</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>the file cannot be deleted (backup kept in %1)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Startup Manager</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Check programs to enable auto-start at boot</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Search programs...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>Checked programs will run automatically at startup</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>Scanning installed programs...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>First load may take a few seconds</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>Operation Failed</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>Failed to add startup item</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>Failed to remove startup item</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Registry, current user (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Registry, all users (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Registry, all users, 32-bit (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Startup folder, current user</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Startup folder, all users</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>Autostart folder</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Installed program, no startup entry</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>No startup entry or program matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Remove Startup Entry</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>&quot;%1&quot; could not be removed: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>%n program</numerusform>
            <numerusform>%n programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>%n startup item</numerusform>
            <numerusform>%n startup items</numerusform>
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
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Language Changed</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>Language has been changed.

The application will restart now.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>The application could not be restarted.

Please start it again to use the new language.</translation>
    </message>
</context>
</TS>
