<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>나만의 시스템 관리 도우미

🧹 정크 파일 정리 - 소중한 디스크 공간 확보
🌐 브라우저 정리 - 개인 정보 보호
🔧 레지스트리 정리 - 시스템 성능 향상
⚡ 시작 프로그램 관리 - 부팅 시간 단축</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>the file is larger than a backup can be</source>
        <translation>파일이 백업으로 쓸 수 있는 크기보다 큽니다</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>정리 도구</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>불필요한 파일을 검사하고 정리합니다</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>정리 가능</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>&quot;검사 시작&quot;을 클릭하여 정리할 항목을 찾으세요</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>선택됨: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>검사 시작</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>지금 정리</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>선택된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>정리 확인</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>높은 위험: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>선택한 항목 %n개를 정리하시겠습니까?
이 작업은 되돌릴 수 없습니다!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>선택됨: 항목 %n개, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>선택됨: 항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>항목 %n개를 정리했습니다. 확보한 공간: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>선택한 %n개 항목을 휴지통으로 이동할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>휴지통</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n개 파일은 휴지통으로 이동할 수 없습니다. 영구 삭제할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n개 항목(%1)을 휴지통으로 이동했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n개를 영구 삭제하여 %1를 확보했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n개를 영구 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n개 항목을 제거할 수 없습니다.</numerusform>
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
        <translation> 브라우저가 실행 중이므로 일부 파일이 삭제되지 않을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>브라우저 정리</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>브라우저 캐시, 쿠키 및 방문 기록을 정리합니다</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>정리 가능한 데이터</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>브라우저 선택:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>브라우저 실행 중</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1이(가) 실행 중입니다.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>실행 중인 브라우저가 열어 둔 파일은 삭제할 수 없으며, 브라우저가 데이터를 다시 쓸 수 있습니다. 브라우저를 닫고 &quot;지금 정리&quot;를 다시 누르거나, 이번에는 해당 데이터를 건너뛰거나, 그대로 정리하세요.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>닫고 다시 시도</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>이 브라우저 건너뛰기</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>그대로 정리</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>브라우저 캐시</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>웹 페이지 임시 캐시 파일</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>코드 캐시</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>JavaScript 코드 캐시</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU 캐시</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU 렌더링 캐시</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>셰이더 캐시</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>GPU 셰이더 컴파일 캐시</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>서비스 워커</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>서비스 워커 캐시</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>미디어 캐시</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>미디어 파일 캐시</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>네트워크 캐시</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>HTTP 네트워크 요청 캐시</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>점프 목록</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>작업 표시줄 점프 목록 아이콘 캐시</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Blob 저장소</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>바이너리 데이터 임시 저장소</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>WebRTC 로그</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>화상 통화 디버그 로그</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>충돌 보고서</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>브라우저 충돌 보고서 파일</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>브라우저 로그</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>브라우저 디버그 및 오류 로그</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>웹사이트 미리 보기</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>새 탭 페이지의 웹사이트 미리 보기</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>파비콘 캐시</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>웹사이트 아이콘(파비콘) 캐시</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>글꼴 캐시</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>웹 글꼴 캐시 파일</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>로컬 저장소</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>웹사이트 로컬 저장소(사이트 설정이 사라질 수 있음)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>웹사이트 데이터베이스 저장소(오프라인 데이터가 사라질 수 있음)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>쿠키</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>웹사이트 쿠키(모든 사이트에 다시 로그인해야 함)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>방문 기록</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>웹 방문 기록</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>다운로드 기록</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>다운로드 기록(다운로드한 파일은 삭제되지 않음)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>세션 데이터</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>현재 및 최근 세션 데이터(탭이 사라질 수 있음)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>양식 데이터</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>양식 자동 완성 데이터(정리 후 다시 입력해야 함)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>세이프 브라우징 데이터</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>세이프 브라우징 보호 데이터(정리하지 않는 것이 좋음)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>자세히 보기</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>더 불러오기 (%n개 남음)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>진행 중인 검사 또는 정리가 끝날 때까지 기다려 주세요.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>선택된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>정리 확인</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>레지스트리 항목이 정리되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>레지스트리 백업: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>그 사이에 다시 검사되어 정리하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>모두 정리</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>정크 파일 정리 중...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>브라우저 데이터 정리 중...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>레지스트리 항목 정리 중...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>정크 파일</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>브라우저 데이터</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>레지스트리 문제</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>선택한 항목 %n개(파일 및 브라우저 데이터 %1)를 정리하시겠습니까?
이 작업은 되돌릴 수 없습니다!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>항목 %n개를 정리했습니다. 확보한 공간: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>항목 %n개를 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>선택한 %n개 항목(파일 및 브라우저 데이터 %1)을 정리할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n개를 휴지통으로 이동했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n개를 영구 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>휴지통이 받지 않은 파일 %n개는 그대로 두었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: 휴지통으로 이동</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: 영구 삭제</translation>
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
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>PC 정리 준비 완료</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>아래 버튼을 클릭하여 정크 파일을 검사하고 공간을 확보하세요</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>전체 검사 시작</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>준비 중...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>PC를 최상의 성능으로 유지하세요</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>정크 파일</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>브라우저 데이터</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>레지스트리 문제</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>정리 가능</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>검사 준비 완료</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>검사 시작</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;팁:&lt;/span&gt; 정기적으로 정리하면 PC 성능이 최대 30%까지 향상될 수 있습니다</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>검사 중...</translation>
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
        <translation>정리 중...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>모두 정리</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>고리는 &quot;모두 정리&quot;에 선택된 비율을 나타냅니다: %1% (%3 중 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  파일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>제거되지 않은 항목</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>%n개 항목을 제거할 수 없습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>이유</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>검사 이후 변경됨</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>액세스 거부됨</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>제거할 수 없음</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>휴지통으로 옮기지 못함</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>정크 파일 정리</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>시스템 임시 파일, 캐시 및 로그를 정리합니다</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>정리 가능한 공간</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>시스템 임시 파일</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Windows 임시 폴더의 파일</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>프리페치 파일</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Windows 프리페치 캐시 파일</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>미리 보기 캐시</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Windows 탐색기 미리 보기 캐시</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>로그 파일</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>시스템 및 응용 프로그램 로그 파일</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Windows 업데이트 로그</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Windows 자동 업데이트 로그 파일</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>IIS 로그 파일</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>IIS 웹 서버 로그</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>메모리 덤프</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>시스템 충돌 및 오류 덤프 파일</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Windows 업데이트 캐시</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Windows 업데이트 다운로드 캐시</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Windows 오류 보고 파일</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>전송 최적화 파일</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Windows 업데이트 전송 최적화 캐시</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Windows Defender 검사 기록</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Microsoft Defender 검사 기록 및 백업 캐시</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>.NET Framework 캐시 및 로그</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Microsoft .NET Framework 임시 파일 및 로그 파일</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>시스템 무결성 검사 로그</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Windows 시스템 파일 검사기 로그</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>설치 관리자 캐시</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Windows Installer 임시 파일</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>최근 문서</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>최근에 연 파일의 바로 가기</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>글꼴 캐시</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Windows 글꼴 캐시 파일</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>이전 Windows 설치</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Windows 업그레이드 후 남은 이전 시스템 백업</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>웹 캐시</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>시스템 네트워크 및 웹 캐시</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Office 캐시</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Microsoft Office 임시 파일 및 캐시 파일</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Tencent 제품 로그</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>QQ, WeChat 등 Tencent 제품의 로그</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA 캐시</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA 드라이버 및 셰이더 캐시</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>AMD 캐시</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>AMD 드라이버 및 셰이더 캐시</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX 셰이더 캐시</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX 셰이더 컴파일 캐시</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Windows 검색 데이터</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Windows 검색 색인 임시 파일</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>진단 데이터</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Windows 진단 및 원격 분석 로그</translation>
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
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>대용량 파일 찾기</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>디스크 공간을 많이 차지하는 파일을 검사하고 정리합니다</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>검사 위치 선택</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>최소 파일 크기:</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>검사 시작</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>로컬 디스크</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (이동식)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>검사 결과</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>대용량 파일 0개 발견, 총 0 B</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>선택됨: 파일 0개 (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>사용자 지정 파일 크기</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>최소 파일 크기 입력(MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>안내</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>검사할 드라이브를 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>검사 완료</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>조건에 맞는 대용량 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>삭제 완료</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 파일 위치 열기</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ 이 파일 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>이 파일을 삭제하시겠습니까?

%1
크기: %2

이 작업은 되돌릴 수 없습니다!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>이 파일을 삭제할 수 없습니다. 다른 프로그램에서 사용 중일 수 있습니다.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>모든 파일이 삭제되었습니다</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 위치 열기</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>대용량 파일 %n개 발견, 총 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>선택됨: 파일 %n개 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>선택한 파일 %n개를 삭제하시겠습니까?

합계: %1

이 작업은 되돌릴 수 없습니다!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>파일 %n개를 삭제하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>휴지통</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n개 파일은 휴지통으로 이동할 수 없습니다. 영구 삭제할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>선택한 %n개 파일을 휴지통으로 이동할까요?

합계: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n개 파일을 휴지통으로 이동했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n개 파일을 영구 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>이 파일을 휴지통으로 이동할까요?

%1
크기: %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>구성 오류</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>페이지 링크를 불러올 수 없습니다.

기술 지원팀에 문의하거나 소프트웨어를 다시 설치하세요.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>브라우저를 열 수 없음</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>기본 브라우저를 열 수 없습니다.

다음 링크를 복사하여 직접 방문하세요:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>정크 파일 정리</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>브라우저 정리</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>레지스트리 정리</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>시작 프로그램 관리</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>대용량 파일</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont - PC 정리 도구</translation>
    </message>
    <message>
        <source>Show Main Window</source>
        <translation>메인 창 보기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Quillmont 정보</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - PC 정리 도구&lt;/h3&gt;&lt;p&gt;버전 %1&lt;/p&gt;&lt;p&gt;클릭 한 번으로 PC를 정리하세요!&lt;br&gt;정크 파일, 브라우저 데이터, 레지스트리 문제를 제거합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>프로그램이 시스템 트레이로 최소화되었습니다. 아이콘을 두 번 클릭하면 복원됩니다.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>검사</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>검사 중...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>정리 중...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>시스템 분석 중...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>파일 삭제 중...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>정리됨: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>완료되었습니다!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>잘못된 16진수 바이트 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>이전 REGEDIT4 형식은 지원되지 않습니다</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>첫 줄이 &quot;%1&quot;이(가) 아닙니다</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>키 줄은 &quot;]&quot;로 끝나야 합니다</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>알 수 없는 루트 키 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>잘못된 키 경로</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>루트 키는 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>값 이름에 닫는 따옴표가 없습니다</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>잘못된 값 이름</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>예상하지 못한 텍스트 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>키 섹션 밖에 있는 값</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>값 이름 뒤에 &quot;=&quot;가 와야 합니다</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>문자열 데이터 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>DWORD 데이터 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>알 수 없는 값 데이터</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>16진수 데이터 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>16진수 값 유형이 잘못되었습니다</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>이어지는 값 도중에 파일이 끝납니다</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>%1MB보다 큽니다</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>UTF-16 텍스트의 바이트 수가 홀수입니다</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>텍스트가 BOM이 있는 UTF-16도 UTF-8도 아닙니다</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>읽는 동안 파일이 바뀌었습니다</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>레지스트리 파일 자체입니다</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>그 위치에 일반 파일이 아닌 항목이 있습니다</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>같은 이름의 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>기록한 파일의 이름을 최종 이름으로 바꿀 수 없습니다</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>레지스트리 정리</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>정리 전에 레지스트리 백업 (권장)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ 백업 파일로 실수로 삭제한 레지스트리 항목을 복원할 수 있습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>정리 시작</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>백업 위치 선택</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>레지스트리 파일 (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>잘못된 레지스트리 항목 &lt;b&gt;%n&lt;/b&gt;개를 정리합니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>잘못된 소프트웨어 경로</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>존재하지 않는 위치를 가리키는 레지스트리 항목</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>잘못된 소프트웨어 경로 검사 중...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>잘못된 파일 연결</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>없는 프로그램을 가리키는 파일 연결</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>잘못된 파일 연결 검사 중...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>잘못된 COM/ActiveX</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>잘못된 COM 구성 요소 및 ActiveX 컨트롤</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>잘못된 COM 구성 요소 검사 중...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>잘못된 글꼴 참조</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>존재하지 않는 글꼴 파일을 가리키는 레지스트리 항목</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>잘못된 글꼴 참조 검사 중...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>잘못된 시작 프로그램 항목</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>존재하지 않는 프로그램을 가리키는 시작 프로그램 항목</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>잘못된 시작 프로그램 항목 검사 중...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>잘못된 공유 DLL</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>존재하지 않는 공유 DLL 파일에 대한 참조</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>잘못된 공유 DLL 검사 중...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>MUI 캐시</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>응용 프로그램 MUI 캐시 데이터</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>MUI 캐시 검사 중...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>경로: %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>명령: %1</translation>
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
        <translation>글꼴 파일: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>DLL 경로: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>레지스트리 백업을 %1에 쓸 수 없습니다(%2). 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>레지스트리를 변경할 수 없습니다(%1). 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>레지스트리 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>레지스트리 정리</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>잘못된 레지스트리 항목을 정리합니다</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>발견된 문제</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>선택된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>백업: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>백업이 작성되지 않았습니다.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>백업 폴더 열기</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>레지스트리 항목 %n개를 정리했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>복원…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>레지스트리 백업 복원</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>레지스트리 정리와 시작 항목 제거 전에 기록된 백업입니다(최신순).</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>아직 백업이 없습니다.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>다른 파일 열기…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>시작 프로그램 폴더 파일의 사본입니다. 복원하려면 시작 프로그램 폴더에 다시 복사하세요.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>읽을 수 없음: %1번째 줄: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>레지스트리 파일 열기</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>레지스트리 파일 (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1을(를) 복원할 수 없습니다(%2). 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>만든 키: %1
설정한 값: %2
삭제한 키: %3
삭제한 값: %4
이미 백업과 같음: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1이(가) 완전히 복원되지 않았습니다: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1을(를) 복원했습니다.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>%3의 %1와 %2를 레지스트리에 다시 쓸까요?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>키 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>값 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>높은 위험</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>대용량 파일 검사 중...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>준비 중...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>대용량 파일 0개 발견 (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>검사 중: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>대용량 파일 %n개 발견 (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows 시작 시 실행</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>정리 전에 확인</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>레지스트리 정리 전에 자동 백업</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>삭제한 파일을 휴지통으로 이동</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>정크 파일</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>브라우저 데이터</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>대용량 파일</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>다음보다 오래된 백업 삭제</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>최신 백업 5개는 항상 보관됩니다.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>제외 항목</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>스캔이 나열하지 않는 폴더, 파일, 이름 패턴(*.psd 등). 경로에는 %USERPROFILE% 같은 자리 표시자를 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>경로 또는 패턴</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>제외할 폴더</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>파일 추가…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>제외할 파일</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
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
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>공간 지도</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>검사한 모든 위치</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %4의 %3%</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>이 결과에는 폴더 크기 정보가 없습니다.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>이 폴더에는 파일이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>작은 파일 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%1의 작은 파일 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (파일 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>파일 %n개, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ 위로</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>작은 파일</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>제거할 시작 항목이 없습니다</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>백업 파일이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>백업 파일 %1이(가) 이미 있습니다</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>백업에 Run 값을 정확히 담을 수 없습니다(이름에 줄 바꿈이 있습니다)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>Run 값을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>백업을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>Run 값을 삭제할 수 없습니다(백업은 %1에 남아 있습니다)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>백업을 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>파일을 삭제할 수 없습니다(백업은 %1에 남아 있습니다)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>시작 프로그램 관리</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>부팅 시 자동으로 시작할 프로그램을 선택하세요</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>프로그램 검색...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>선택한 프로그램은 시작 시 자동으로 실행됩니다</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>설치된 프로그램 검사 중...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>처음 불러올 때는 몇 초 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>시작 항목을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>시작 항목을 제거하지 못했습니다</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>레지스트리, 현재 사용자 (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>레지스트리, 모든 사용자 (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>레지스트리, 모든 사용자, 32비트 (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>시작 프로그램 폴더, 현재 사용자</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>시작 프로그램 폴더, 모든 사용자</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>autostart 폴더</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>설치된 프로그램, 시작 항목 없음</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;과(와) 일치하는 시작 항목이나 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>시작 항목 제거</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>&quot;%1&quot;(%2)을(를) 제거하시겠습니까? 해당 프로그램을 찾을 수 없습니다. 먼저 %3에 백업을 기록합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>&quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>프로그램 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>시작 항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>언어가 변경되었습니다.

지금 응용 프로그램을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>응용 프로그램을 다시 시작할 수 없습니다.

새 언어를 사용하려면 다시 실행하세요.</translation>
    </message>
</context>
</TS>
