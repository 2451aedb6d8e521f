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
        <source>Are you sure you want to clean %1 selected items?
This action cannot be undone!</source>
        <translation>選択した %1 個の項目をクリーンアップしてもよろしいですか？
この操作は元に戻せません！</translation>
    </message>
    <message>
        <source>Selected: %1 items, %2</source>
        <translation>選択済み: %1 項目、%2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>Selected: %1 items</source>
        <translation>選択済み: %1 項目</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 個の項目をクリーンアップし、%2 を解放しました</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>高リスク: %1</translation>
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
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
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
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>Load more (%1 remaining)</source>
        <translation>さらに読み込む (残り %1 件)</translation>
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
        <source>Are you sure you want to clean %1 selected items (%2 of files and browser data)?
This action cannot be undone!</source>
        <translation>選択した %1 個の項目（ファイルとブラウザーデータ %2）をクリーンアップしてもよろしいですか？
この操作は元に戻せません！</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 個の項目をクリーンアップし、%2 を解放しました</translation>
    </message>
    <message>
        <source>%1 items could not be removed.</source>
        <translation>%1 個の項目を削除できませんでした。</translation>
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
        <source>🔍  Start Full Scan</source>
        <translation>🔍  フルスキャン開始</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
    <message>
        <source>Quillmont 5.0</source>
        <translation>Quillmont 5.0</translation>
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
        <source>GB</source>
        <translation type="vanished">GB</translation>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 スキャン開始</translation>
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
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>クリーンアップ中...</translation>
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
        <translation>🗑️ 一括クリーン</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>リングは「一括クリーン」の対象としてチェックされた割合を示します: %1% (%3 中 %2)</translation>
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
        <source>%1  |  %2 files</source>
        <translation>%1  |  %2 個のファイル</translation>
    </message>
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
        <source>🔍 Start Scan</source>
        <translation>🔍 スキャン開始</translation>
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
        <source>← Back</source>
        <translation>← 戻る</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>選択済み: 0 個のファイル (0 B)</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 選択したファイルを削除</translation>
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
        <source>Found %1 large files, total %2</source>
        <translation>%1 個の大容量ファイルが見つかりました (合計 %2)</translation>
    </message>
    <message>
        <source>Selected: %1 files (%2)</source>
        <translation>選択済み: %1 個のファイル (%2)</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected %1 files?

Total: %2

This action cannot be undone!</source>
        <translation>選択した %1 個のファイルを削除してもよろしいですか？

合計: %2

この操作は元に戻せません！</translation>
    </message>
    <message>
        <source>Deleted %1 files successfully.</source>
        <translation>%1 個のファイルを削除しました。</translation>
    </message>
    <message>
        <source> %1 files failed to delete.</source>
        <translation> %1 個のファイルを削除できませんでした。</translation>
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
        <source>显示主窗口</source>
        <translation>メイン ウィンドウを表示</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Quillmont について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - PC クリーンアップツール&lt;/h3&gt;&lt;p&gt;バージョン 1.0.0&lt;/p&gt;&lt;p&gt;ワンクリックで PC をクリーンアップ！&lt;br&gt;不要ファイル、ブラウザーデータ、レジストリの問題を取り除きます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>プログラムはシステム トレイに最小化されました。アイコンをダブルクリックすると元に戻ります。</translation>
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
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>レジストリのクリーンアップ</translation>
    </message>
    <message>
        <source>About to clean &lt;b&gt;%1&lt;/b&gt; invalid registry entries</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 件の無効なレジストリ項目をクリーンアップします</translation>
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
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>没有选中任何项目</source>
        <translation>項目が選択されていません</translation>
    </message>
    <message>
        <source>Cleaned %1 registry entries.</source>
        <translation>%1 件のレジストリ項目をクリーンアップしました。</translation>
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
    <message>
        <source>Found %1 large files (%2)</source>
        <translation>%1 個の大容量ファイルが見つかりました (%2)</translation>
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
        <source>%1 smaller files</source>
        <translation>小さいファイル %1 個</translation>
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
        <source>%1 smaller files in %2</source>
        <translation>%2 内の小さいファイル %1 個</translation>
    </message>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1（%2 個のファイル）</translation>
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
    <message>
        <source>%1 files, %2</source>
        <translation>%1 個のファイル、%2</translation>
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
        <source>0 programs</source>
        <translation>プログラム 0 個</translation>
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
        <source>%1 programs · %2 startup items</source>
        <translation>プログラム %1 個 · 自動起動 %2 個</translation>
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
