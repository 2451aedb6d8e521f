<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>あなた専属のシステム管理人

🧹 不要ファイルクリーナー - ディスクの空き容量を確保
🌐 ブラウザークリーナー - プライバシーを保護
🔧 レジストリクリーナー - システムを高速化
⚡ スタートアップ管理 - 起動時間を短縮</translation>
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
        <translation>ファイルがバックアップとして扱える大きさを超えています</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Cleanup Tool</source>
        <translation>クリーンアップツール</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>不要なファイルをスキャンしてクリーンアップします</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>クリーンアップ可能</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>「スキャン開始」をクリックして、クリーンアップできる項目を探します</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>選択済み: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>クリーンアップの確認</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>高リスク: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>選択した %n 個の項目をクリーンアップしてもよろしいですか？
この操作は元に戻せません！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>選択済み: %n 項目、%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>選択済み: %n 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n 個の項目をクリーンアップし、%1 を解放しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>選択した %n 項目をごみ箱に移動しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n 個のファイルはごみ箱に移動できません。完全に削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n 項目 (%1) をごみ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n 項目を完全に削除し、%1 を解放しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n 項目を完全に削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n 個の項目を削除できませんでした。</numerusform>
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
        <translation> が実行中のため、一部のファイルを削除できない可能性があります</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>ブラウザークリーナー</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>ブラウザーのキャッシュ、Cookie、履歴をクリーンアップします</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>クリーンアップ可能</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>ブラウザーを選択:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Browser Running</source>
        <translation>ブラウザーが実行中です</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 が実行中です。</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>実行中のブラウザーが開いているファイルは削除できず、ブラウザーがデータを再び書き込むことがあります。ブラウザーを閉じてもう一度「クリーンアップ」を押すか、今回はそのデータをスキップするか、このままクリーンアップしてください。</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>閉じてからやり直す</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>このブラウザーをスキップ</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>このままクリーンアップ</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>ブラウザー キャッシュ</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Web ページの一時キャッシュ ファイル</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>コード キャッシュ</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>JavaScript のコード キャッシュ</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU キャッシュ</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>GPU の描画キャッシュ</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>GPU シェーダーのコンパイル キャッシュ</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service Worker</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Service Worker のキャッシュ</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>メディア キャッシュ</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>メディア ファイルのキャッシュ</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>ネットワーク キャッシュ</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>HTTP ネットワーク要求のキャッシュ</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>ジャンプ リスト</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>タスク バーのジャンプ リストのアイコン キャッシュ</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>BLOB ストレージ</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>バイナリ データの一時ストレージ</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>WebRTC ログ</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>ビデオ通話のデバッグ ログ</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>クラッシュ レポート</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>ブラウザーのクラッシュ レポート ファイル</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>ブラウザーのログ</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>ブラウザーのデバッグ ログとエラー ログ</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Web サイトのサムネイル</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>新しいタブ ページの Web サイトのサムネイル</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>ファビコン キャッシュ</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Web サイトのアイコン (ファビコン) のキャッシュ</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>フォント キャッシュ</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Web フォントのキャッシュ ファイル</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>ローカル ストレージ</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Web サイトのローカル ストレージ (サイトの設定が失われる場合があります)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Web サイトのデータベース ストレージ (オフライン データが失われる場合があります)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Web サイトの Cookie (すべてのサイトで再ログインが必要になります)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>閲覧履歴</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Web の閲覧履歴</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>ダウンロード履歴</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>ダウンロードの履歴 (ダウンロードしたファイルは削除されません)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>セッション データ</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>現在と最近のセッション データ (タブが失われる場合があります)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>フォーム データ</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>フォームの自動入力データ (クリーンアップ後に再入力が必要です)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>セーフ ブラウジングのデータ</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>セーフ ブラウジングの保護データ (クリーンアップはお勧めしません)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>さらに読み込む (残り %n 件)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanAllRunner</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Please wait until the running scan or clean has finished.</source>
        <translation>実行中のスキャンまたはクリーンアップが終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>クリーンアップの確認</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>レジストリ項目はクリーンアップされませんでした: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>レジストリのバックアップ: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>その間に再スキャンされたため、クリーンアップしませんでした: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>すべてクリーンアップ</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>不要ファイルをクリーンアップしています...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>ブラウザーデータをクリーンアップしています...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>レジストリ項目をクリーンアップしています...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>不要ファイル</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>ブラウザーデータ</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>レジストリの問題</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>選択した %n 個の項目（ファイルとブラウザーデータ %1）をクリーンアップしてもよろしいですか？
この操作は元に戻せません！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n 個の項目をクリーンアップし、%1 を解放しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>%n 個の項目を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>選択した %n 項目 (ファイルとブラウザー データ %1) をクリーンしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n 項目をごみ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n 項目を完全に削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>ごみ箱が受け付けなかった %n 個のファイルはそのまま残しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: ごみ箱に移動</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: 完全に削除</translation>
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
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Ready to Clean Your PC</source>
        <translation>PC をクリーンアップする準備ができました</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>下のボタンをクリックして不要ファイルをスキャンし、空き容量を増やしましょう</translation>
    </message>
    <message>
        <source>Start Full Scan</source>
        <translation>フルスキャン開始</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>PC を最高のパフォーマンスで快適に</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>不要ファイル</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>ブラウザーデータ</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>レジストリの問題</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>クリーンアップ可能</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>スキャンの準備完了</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;ヒント:&lt;/span&gt; 定期的にクリーンアップすると、PC のパフォーマンスが最大 30% 向上します</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>スキャン中...</translation>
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
        <translation>クリーンアップ中...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>一括クリーン</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>リングは「一括クリーン」の対象としてチェックされた割合を示します: %1% (%3 中 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>削除できなかった項目</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>%n 個の項目を削除できませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>スキャン後に変更されました</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>ごみ箱に移動できませんでした</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>不要ファイルクリーナー</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>システムの一時ファイル、キャッシュ、ログをクリーンアップします</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>クリーンアップ可能</translation>
    </message>
</context>
<context>
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>システムの一時ファイル</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Windows の Temp フォルダー内のファイル</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>プリフェッチ ファイル</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Windows のプリフェッチ キャッシュ ファイル</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>縮小表示キャッシュ</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>エクスプローラーの縮小表示キャッシュ</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>ログ ファイル</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>システムとアプリのログ ファイル</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Windows Update のログ</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Windows 自動更新のログ ファイル</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>IIS ログ ファイル</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>IIS Web サーバーのログ</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>メモリ ダンプ</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>システムのクラッシュ ダンプとエラー ダンプ</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Windows Update のキャッシュ</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Windows Update のダウンロード キャッシュ</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>エラー報告</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Windows エラー報告のファイル</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>配信の最適化ファイル</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Windows Update の配信の最適化キャッシュ</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Windows Defender のスキャン履歴</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Microsoft Defender のスキャン履歴とバックアップ キャッシュ</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>.NET Framework のキャッシュとログ</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Microsoft .NET Framework の一時ファイルとログ ファイル</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>システム整合性チェックのログ</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Windows システム ファイル チェッカーのログ</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>インストーラーのキャッシュ</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Windows インストーラーの一時ファイル</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>最近使ったドキュメント</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>最近開いたファイルへのショートカット</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>フォント キャッシュ</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Windows のフォント キャッシュ ファイル</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>以前の Windows のインストール</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Windows のアップグレード後に残った以前のシステムのバックアップ</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Web キャッシュ</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>システムのネットワーク キャッシュと Web キャッシュ</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Office キャッシュ</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Microsoft Office の一時ファイルとキャッシュ ファイル</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Tencent 製品のログ</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>QQ や WeChat など Tencent 製品のログ</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA キャッシュ</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>NVIDIA のドライバー キャッシュとシェーダー キャッシュ</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>AMD キャッシュ</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>AMD のドライバー キャッシュとシェーダー キャッシュ</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>DirectX シェーダーのコンパイル キャッシュ</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Windows Search のデータ</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Windows Search インデックスの一時ファイル</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>診断データ</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Windows の診断ログとテレメトリ ログ</translation>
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
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Find Large Files</source>
        <translation>大容量ファイルの検索</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>ディスク容量を大きく占めるファイルをスキャンしてクリーンアップします</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>スキャン場所の選択</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>最小ファイルサイズ:</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>ローカル ディスク</translation>
    </message>
    <message>
        <source> 📱</source>
        <translation> 📱</translation>
    </message>
    <message>
        <source> (Removable)</source>
        <translation> (リムーバブル)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>スキャン結果</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>0 個の大容量ファイルが見つかりました (合計 0 B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>選択済み: 0 個のファイル (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択したファイルを削除</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>カスタム ファイルサイズ</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>最小ファイルサイズを入力してください (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>スキャンするドライブを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>条件に一致する大容量ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>削除完了</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 ファイルの場所を開く</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ このファイルを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>このファイルを削除してもよろしいですか？

%1
サイズ: %2

この操作は元に戻せません！</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>このファイルを削除できません。別のプログラムで使用中の可能性があります。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>すべてのファイルが削除されました</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>📂 Open location</source>
        <translation>📂 場所を開く</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>%n 個の大容量ファイルが見つかりました (合計 %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>選択済み: %n 個のファイル (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>選択した %n 個のファイルを削除してもよろしいですか？

合計: %1

この操作は元に戻せません！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n 個のファイルを削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n 個のファイルはごみ箱に移動できません。完全に削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>選択した %n 個のファイルをごみ箱に移動しますか?

合計: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n 個のファイルをごみ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n 個のファイルを完全に削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>このファイルをごみ箱に移動しますか?

%1
サイズ: %2</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>構成エラー</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>ページのリンクを読み込めません。

テクニカル サポートに問い合わせるか、ソフトウェアを再インストールしてください。</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>ブラウザーを開けません</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>既定のブラウザーを開けません。

次のリンクをコピーして手動でアクセスしてください:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>不要ファイル</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>ブラウザーデータ</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>レジストリ</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>スタートアップ</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大容量ファイル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont - PC クリーンアップツール</translation>
    </message>
    <message>
        <source>Show Main Window</source>
        <translation>メイン ウィンドウを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Quillmont について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - PC クリーンアップツール&lt;/h3&gt;&lt;p&gt;バージョン %1&lt;/p&gt;&lt;p&gt;ワンクリックで PC をクリーンアップ！&lt;br&gt;不要ファイル、ブラウザーデータ、レジストリの問題を取り除きます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>プログラムはシステム トレイに最小化されました。アイコンをダブルクリックすると元に戻ります。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>スキャン中...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>クリーンアップ中...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>システムを分析しています...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>ファイルを削除しています...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>クリーンアップ済み: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>完了しました！</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>不正な 16 進バイト「%1」</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>古い REGEDIT4 形式には対応していません</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>1 行目が「%1」ではありません</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>キーの行は「]」で終わる必要があります</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>不明なルート キー「%1」</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>キーのパスが不正です</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>ルート キーは削除できません</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>値の名前に閉じ引用符がありません</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>値の名前が不正です</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>予期しないテキスト「%1」</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>キーのセクションの外に値があります</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>値の名前の後に「=」が必要です</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>文字列データの形式が正しくありません</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>DWORD データの形式が正しくありません</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>不明な値のデータ</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>16 進データの形式が正しくありません</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>16 進の型の形式が正しくありません</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>継続中の値の途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>UTF-16 テキストのバイト数が奇数です</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>テキストが BOM 付き UTF-16 でも UTF-8 でもありません</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>読み取り中にファイルが変更されました</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>レジストリ ファイルそのものです</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>そこには通常のファイル以外のものがあります</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>同じ名前のファイルが既にあります</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>書き込んだファイルを最終的な名前に変更できません</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>レジストリのクリーンアップ</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>クリーンアップ前にレジストリをバックアップする (推奨)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ バックアップ ファイルを使うと、誤って削除したレジストリ項目を復元できます</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>バックアップの保存場所を選択</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>レジストリ ファイル (*.reg)</translation>
    </message>
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>&lt;b&gt;%n&lt;/b&gt; 件の無効なレジストリ項目をクリーンアップします</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>無効なソフトウェア パス</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>存在しない場所を指すレジストリ項目</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>無効なソフトウェア パスをスキャンしています...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>無効なファイルの関連付け</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>存在しないプログラムを指すファイルの関連付け</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>無効なファイルの関連付けをスキャンしています...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>無効な COM/ActiveX</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>無効な COM コンポーネントと ActiveX コントロール</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>無効な COM コンポーネントをスキャンしています...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>無効なフォント参照</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>存在しないフォント ファイルを指すレジストリ項目</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>無効なフォント参照をスキャンしています...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>無効なスタートアップ項目</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>存在しないプログラムを指すスタートアップ項目</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>無効なスタートアップ項目をスキャンしています...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>無効な共有 DLL</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>存在しない共有 DLL ファイルへの参照</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>無効な共有 DLL をスキャンしています...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>MUI キャッシュ</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>アプリケーションの MUI キャッシュ データ</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>MUI キャッシュをスキャンしています...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>パス: %1</translation>
    </message>
    <message>
        <source>Command: %1</source>
        <translation>コマンド: %1</translation>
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
        <translation>フォント ファイル: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>DLL パス: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>レジストリのバックアップを %1 に書き込めませんでした (%2)。何も削除されていません。</translation>
    </message>
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>レジストリを変更できません (%1)。何も削除されていません。</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>レジストリ ファイル %1 を読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>レジストリクリーナー</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>無効なレジストリ項目をクリーンアップします</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>検出された問題</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>バックアップ: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>バックアップは作成されませんでした。</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>%n 件のレジストリ項目をクリーンアップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore Registry Backup</source>
        <translation>レジストリのバックアップを復元</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>レジストリのクリーンとスタートアップ項目の削除の前に書かれたバックアップ(新しい順)。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>バックアップはまだありません。</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>別のファイルを開く…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>スタートアップ フォルダーのファイルのコピーです。復元するにはスタートアップ フォルダーにコピーし直してください。</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>読み取れません: %1 行目: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>レジストリ ファイルを開く</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>レジストリ ファイル (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 は復元できません (%2)。何も変更されていません。</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>作成したキー: %1
設定した値: %2
削除したキー: %3
削除した値: %4
保存時のまま: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 は完全には復元されませんでした: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 を復元しました。</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>%3 の %1と %2をレジストリに書き戻しますか?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n 個のキー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s)</source>
        <translation>
            <numerusform>%n 個の値</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>高リスク</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>大容量ファイルをスキャンしています...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>0 個の大容量ファイルが見つかりました (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>スキャン中: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>%n 個の大容量ファイルが見つかりました (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Windows の起動時に開始</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>閉じるときにトレイに最小化</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>クリーンアップ前に確認する</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>レジストリのクリーンアップ前に自動でバックアップする</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>削除したファイルをごみ箱に移動</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>不要ファイル</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>ブラウザー データ</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>次より古いバックアップを削除</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>最新の 5 つのバックアップは常に残ります。</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>スキャンが一覧に載せないフォルダー、ファイル、名前のパターン (*.psd など)。パスには %USERPROFILE% などのプレースホルダーを使えます。</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>パスまたはパターン</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>除外するフォルダー</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>除外するファイル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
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
        <translation>動画</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>容量マップ</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>スキャンしたすべての場所</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2、%4 の %3%</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>この結果ではフォルダーのサイズがわかりません。</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>このフォルダーにはファイルがありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>小さいファイル %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%1 内の小さいファイル %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1（%n 個のファイル）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n 個のファイル、%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapPanel</name>
    <message>
        <source>↑ Up</source>
        <translation>↑ 上へ</translation>
    </message>
    <message>
        <source>Smaller files</source>
        <translation>小さいファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>削除するスタートアップ項目がありません</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>バックアップ ファイルが指定されていません</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>バックアップ ファイル %1 は既に存在します</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>バックアップに Run の値を正確に保存できません (名前に改行が含まれています)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>Run の値を読み取れません</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>バックアップを書き込めません: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>Run の値を削除できません (バックアップは %1 に残っています)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>バックアップを %1 に書き込めません</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>ファイルを削除できません (バックアップは %1 に残っています)</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>スタートアップ管理</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>自動起動するプログラムにチェックを入れます</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>プログラムを検索...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>チェックしたプログラムは起動時に自動的に実行されます</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>インストール済みプログラムをスキャンしています...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>初回の読み込みには数秒かかることがあります</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>スタートアップ項目を追加できませんでした</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>スタートアップ項目を削除できませんでした</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>レジストリ、現在のユーザー (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>レジストリ、すべてのユーザー (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>レジストリ、すべてのユーザー、32 ビット (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>スタートアップ フォルダー、現在のユーザー</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>スタートアップ フォルダー、すべてのユーザー</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>autostart フォルダー</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>インストール済みプログラム、スタートアップ項目なし</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>「%1」に一致するスタートアップ項目やプログラムはありません。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>スタートアップ項目の削除</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>「%1」(%2) を削除しますか? そのプログラムが見つかりません。先に %3 へバックアップを書き込みます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>「%1」を削除できませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s)</source>
        <translation>
            <numerusform>プログラム %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n startup item(s)</source>
        <translation>
            <numerusform>自動起動 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>言語の変更</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>言語が変更されました。

アプリケーションを再起動します。</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>アプリケーションを再起動できませんでした。

新しい言語を使用するには、もう一度起動してください。</translation>
    </message>
</context>
</TS>
