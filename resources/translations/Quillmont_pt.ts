<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Your Personal System Butler

🧹 Junk Cleaner - Free up valuable disk space
🌐 Browser Cleaner - Protect your privacy
🔧 Registry Cleaner - Boost system performance
⚡ Startup Manager - Speed up boot time</source>
        <translation>O seu assistente pessoal do sistema

🧹 Limpeza de ficheiros - Liberte espaço valioso no disco
🌐 Limpeza do navegador - Proteja a sua privacidade
🔧 Limpeza do registo - Melhore o desempenho do sistema
⚡ Gestor de arranque - Acelere o arranque do PC</translation>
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
        <translation>Ferramenta de limpeza</translation>
    </message>
    <message>
        <source>Scan and clean up unnecessary files</source>
        <translation>Analisar e limpar ficheiros desnecessários</translation>
    </message>
    <message>
        <source>Cleanable</source>
        <translation>Pode ser limpo</translation>
    </message>
    <message>
        <source>Click &quot;Start Scanning&quot; to find cleanable items</source>
        <translation>Clique em &quot;Iniciar análise&quot; para encontrar itens a limpar</translation>
    </message>
    <message>
        <source>Selected: --</source>
        <translation>Selecionados: --</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Iniciar análise</translation>
    </message>
    <message>
        <source>Clean Now</source>
        <translation>Limpar agora</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirmar limpeza</translation>
    </message>
    <message>
        <source>Are you sure you want to clean %1 selected items?
This action cannot be undone!</source>
        <translation>Tem a certeza de que pretende limpar %1 itens selecionados?
Esta ação não pode ser anulada!</translation>
    </message>
    <message>
        <source>Selected: %1 items, %2</source>
        <translation>Selecionados: %1 itens, %2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Selected: %1 items</source>
        <translation>Selecionados: %1 itens</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 itens limpos, %2 libertados</translation>
    </message>
    <message>
        <source>High risk: %1</source>
        <translation>Risco elevado: %1</translation>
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
        <translation> está em execução; alguns ficheiros poderão não ser eliminados</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Browser Cleaner</source>
        <translation>Limpeza do navegador</translation>
    </message>
    <message>
        <source>Clean browser cache, cookies and history</source>
        <translation>Limpar a cache, os cookies e o histórico do navegador</translation>
    </message>
    <message>
        <source>Cleanable Data</source>
        <translation>Dados a limpar</translation>
    </message>
    <message>
        <source>Select Browser:</source>
        <translation>Selecionar navegador:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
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
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalhes</translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Load more (%1 remaining)</source>
        <translation>Carregar mais (%1 restantes)</translation>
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
        <translation>Aguarde até que a análise ou limpeza em curso termine.</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>Confirm Clean</source>
        <translation>Confirmar limpeza</translation>
    </message>
    <message>
        <source>Are you sure you want to clean %1 selected items (%2 of files and browser data)?
This action cannot be undone!</source>
        <translation>Tem a certeza de que pretende limpar %1 itens selecionados (%2 de ficheiros e dados de navegação)?
Esta ação não pode ser anulada!</translation>
    </message>
    <message>
        <source>Cleaned %1 items, freed %2</source>
        <translation>%1 itens limpos, %2 libertados</translation>
    </message>
    <message>
        <source>%1 items could not be removed.</source>
        <translation>Não foi possível remover %1 itens.</translation>
    </message>
    <message>
        <source>The registry entries were not cleaned: %1</source>
        <translation>As entradas do registo não foram limpas: %1</translation>
    </message>
    <message>
        <source>Registry backup: %1</source>
        <translation>Cópia de segurança do registo: %1</translation>
    </message>
    <message>
        <source>Not cleaned because scanned again meanwhile: %1</source>
        <translation>Não limpo porque entretanto foi analisado novamente: %1</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Cleaning junk files...</source>
        <translation>A limpar ficheiros inúteis...</translation>
    </message>
    <message>
        <source>Cleaning browser data...</source>
        <translation>A limpar dados de navegação...</translation>
    </message>
    <message>
        <source>Cleaning registry entries...</source>
        <translation>A limpar entradas do registo...</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Ficheiros inúteis</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Dados de navegação</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Erros do registo</translation>
    </message>
</context>
<context>
    <name>CleanItemWidget</name>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Pronto para limpar o seu PC</translation>
    </message>
    <message>
        <source>Click the button below to scan for junk files and free up space</source>
        <translation>Clique no botão abaixo para analisar o PC em busca de ficheiros inúteis e libertar espaço</translation>
    </message>
    <message>
        <source>🔍  Start Full Scan</source>
        <translation>🔍  Análise completa</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>A preparar...</translation>
    </message>
    <message>
        <source>Quillmont 5.0</source>
        <translation>Quillmont 5.0</translation>
    </message>
    <message>
        <source>Keep Your PC Running at Peak Performance</source>
        <translation>Mantenha o seu PC no máximo desempenho</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Ficheiros inúteis</translation>
    </message>
    <message>
        <source>Browser Data</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Registry Issues</source>
        <translation>Erros do registo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="vanished">GB</translation>
    </message>
    <message>
        <source>Can be cleaned</source>
        <translation>Pode ser limpo</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Pronto para analisar</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Analisar</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;font-weight:600;&apos;&gt;Tip:&lt;/span&gt; Regular cleaning can improve your PC performance by up to 30%</source>
        <translation>&lt;span style=&apos;font-weight:600;&apos;&gt;Dica:&lt;/span&gt; uma limpeza regular pode melhorar o desempenho do seu PC até 30%</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>A analisar...</translation>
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
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>A limpar...</translation>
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
        <translation>🗑️ Limpar tudo</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>O anel mostra o que está marcado para «Limpar tudo»: %1% (%2 de %3)</translation>
    </message>
</context>
<context>
    <name>DetailItemWidget</name>
    <message>
        <source>Open file location</source>
        <translation>Abrir localização do ficheiro</translation>
    </message>
</context>
<context>
    <name>ItemDetailDialog</name>
    <message>
        <source>%1  |  %2 files</source>
        <translation>%1  |  %2 ficheiros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
</context>
<context>
    <name>JunkPage</name>
    <message>
        <source>Junk Cleaner</source>
        <translation>Limpeza de ficheiros</translation>
    </message>
    <message>
        <source>Clean system temp files, cache and logs</source>
        <translation>Limpar ficheiros temporários, cache e logs do sistema</translation>
    </message>
    <message>
        <source>Cleanable Space</source>
        <translation>Espaço a libertar</translation>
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
        <translation>Outro...</translation>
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
        <translation>Procurar ficheiros grandes</translation>
    </message>
    <message>
        <source>Scan and clean files that take up a lot of disk space</source>
        <translation>Analisar e limpar ficheiros que ocupam muito espaço em disco</translation>
    </message>
    <message>
        <source>Select Scan Location</source>
        <translation>Selecionar local de análise</translation>
    </message>
    <message>
        <source>Minimum File Size:</source>
        <translation>Tamanho mínimo do ficheiro:</translation>
    </message>
    <message>
        <source>🔍 Start Scan</source>
        <translation>🔍 Analisar</translation>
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
        <translation> (amovível)</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Resultados da análise</translation>
    </message>
    <message>
        <source>Found 0 large files, total 0 B</source>
        <translation>0 ficheiros grandes encontrados, total 0 B</translation>
    </message>
    <message>
        <source>← Back</source>
        <translation>← Voltar</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Selecionados: 0 ficheiros (0 B)</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Eliminar selecionados</translation>
    </message>
    <message>
        <source>Custom File Size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message>
        <source>Enter minimum file size (MB):</source>
        <translation>Introduza o tamanho mínimo do ficheiro (MB):</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Please select at least one drive to scan.</source>
        <translation>Selecione pelo menos uma unidade para analisar.</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <source>No large files found that match the criteria.</source>
        <translation>Não foram encontrados ficheiros grandes que correspondam aos critérios.</translation>
    </message>
    <message>
        <source>Found %1 large files, total %2</source>
        <translation>%1 ficheiros grandes encontrados, total %2</translation>
    </message>
    <message>
        <source>Selected: %1 files (%2)</source>
        <translation>Selecionados: %1 ficheiros (%2)</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected %1 files?

Total: %2

This action cannot be undone!</source>
        <translation>Tem a certeza de que pretende eliminar os %1 ficheiros selecionados?

Total: %2

Esta ação não pode ser anulada!</translation>
    </message>
    <message>
        <source>Deleted %1 files successfully.</source>
        <translation>%1 ficheiros eliminados com êxito.</translation>
    </message>
    <message>
        <source> %1 files failed to delete.</source>
        <translation> Não foi possível eliminar %1 ficheiros.</translation>
    </message>
    <message>
        <source>Delete Completed</source>
        <translation>Eliminação concluída</translation>
    </message>
    <message>
        <source>📂 Open file location</source>
        <translation>📂 Abrir localização do ficheiro</translation>
    </message>
    <message>
        <source>🗑️ Delete this file</source>
        <translation>🗑️ Eliminar este ficheiro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?

%1
Size: %2

This action cannot be undone!</source>
        <translation>Tem a certeza de que pretende eliminar este ficheiro?

%1
Tamanho: %2

Esta ação não pode ser anulada!</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Falha ao eliminar</translation>
    </message>
    <message>
        <source>Unable to delete this file. It may be in use by another program.</source>
        <translation>Não é possível eliminar este ficheiro. Pode estar a ser utilizado por outro programa.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>All files have been deleted</source>
        <translation>Todos os ficheiros foram eliminados</translation>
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
        <translation>📂 Abrir local</translation>
    </message>
</context>
<context>
    <name>LinkManager</name>
    <message>
        <source>配置错误</source>
        <translation>Erro de configuração</translation>
    </message>
    <message>
        <source>无法加载页面链接。

请联系技术支持或重新安装软件。</source>
        <translation>Não foi possível carregar a ligação da página.

Contacte o suporte técnico ou reinstale o software.</translation>
    </message>
    <message>
        <source>无法打开浏览器</source>
        <translation>Não foi possível abrir o navegador</translation>
    </message>
    <message>
        <source>无法打开默认浏览器。

请手动复制链接访问：
%1</source>
        <translation>Não foi possível abrir o navegador predefinido.

Copie a ligação e abra-a manualmente:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Junk Cleaner</source>
        <translation>Ficheiros inúteis</translation>
    </message>
    <message>
        <source>Browser Cleaner</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Registry Cleaner</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Startup Manager</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Ficheiros grandes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Quillmont - PC Cleaning Tool</source>
        <translation>Quillmont - Ferramenta de limpeza do PC</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Acerca do Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version 1.0.0&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - Ferramenta de limpeza do PC&lt;/h3&gt;&lt;p&gt;Versão 1.0.0&lt;/p&gt;&lt;p&gt;Limpe o seu PC com um só clique!&lt;br&gt;Remova ficheiros inúteis, dados de navegação e erros do registo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>O programa foi minimizado para a área de notificação. Faça duplo clique no ícone para o restaurar.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>A analisar...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>A limpar...</translation>
    </message>
    <message>
        <source>正在分析系统...</source>
        <translation>A analisar o sistema...</translation>
    </message>
    <message>
        <source>正在删除文件...</source>
        <translation>A eliminar ficheiros...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>已清理: %1</source>
        <translation>Limpo: %1</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>操作失败</source>
        <translation>A operação falhou</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Limpar o registo</translation>
    </message>
    <message>
        <source>About to clean &lt;b&gt;%1&lt;/b&gt; invalid registry entries</source>
        <translation>Vão ser limpas &lt;b&gt;%1&lt;/b&gt; entradas inválidas do registo</translation>
    </message>
    <message>
        <source>Backup registry before cleaning (Recommended)</source>
        <translation>Cópia de segurança antes de limpar (recomendado)</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>⚠️ Backup file can be used to restore accidentally deleted registry entries</source>
        <translation>⚠️ A cópia de segurança permite restaurar entradas do registo eliminadas por engano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Cleaning</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Select backup location</source>
        <translation>Selecionar local da cópia de segurança</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Ficheiros de registo (*.reg)</translation>
    </message>
</context>
<context>
    <name>RegistryCleaner</name>
    <message>
        <source>Invalid Software Paths</source>
        <translation>Caminhos de software inválidos</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent locations</source>
        <translation>Entradas do registo que apontam para locais inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid software paths...</source>
        <translation>A analisar caminhos de software inválidos...</translation>
    </message>
    <message>
        <source>Invalid File Associations</source>
        <translation>Associações de ficheiros inválidas</translation>
    </message>
    <message>
        <source>File associations pointing to missing programs</source>
        <translation>Associações de ficheiros que apontam para programas em falta</translation>
    </message>
    <message>
        <source>Scanning invalid file associations...</source>
        <translation>A analisar associações de ficheiros inválidas...</translation>
    </message>
    <message>
        <source>Invalid COM/ActiveX</source>
        <translation>COM/ActiveX inválidos</translation>
    </message>
    <message>
        <source>Invalid COM components and ActiveX controls</source>
        <translation>Componentes COM e controlos ActiveX inválidos</translation>
    </message>
    <message>
        <source>Scanning invalid COM components...</source>
        <translation>A analisar componentes COM inválidos...</translation>
    </message>
    <message>
        <source>Invalid Font References</source>
        <translation>Referências de tipos de letra inválidas</translation>
    </message>
    <message>
        <source>Registry entries pointing to non-existent font files</source>
        <translation>Entradas do registo que apontam para ficheiros de tipos de letra inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid font references...</source>
        <translation>A analisar referências de tipos de letra inválidas...</translation>
    </message>
    <message>
        <source>Invalid Startup Items</source>
        <translation>Itens de arranque inválidos</translation>
    </message>
    <message>
        <source>Startup items pointing to non-existent programs</source>
        <translation>Itens de arranque que apontam para programas inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid startup items...</source>
        <translation>A analisar itens de arranque inválidos...</translation>
    </message>
    <message>
        <source>Invalid Shared DLLs</source>
        <translation>DLLs partilhadas inválidas</translation>
    </message>
    <message>
        <source>References to non-existent shared DLL files</source>
        <translation>Referências a ficheiros DLL partilhados inexistentes</translation>
    </message>
    <message>
        <source>Scanning invalid shared DLLs...</source>
        <translation>A analisar DLLs partilhadas inválidas...</translation>
    </message>
    <message>
        <source>MUI Cache</source>
        <translation>Cache MUI</translation>
    </message>
    <message>
        <source>Application MUI cache data</source>
        <translation>Dados da cache MUI das aplicações</translation>
    </message>
    <message>
        <source>Scanning MUI cache...</source>
        <translation>A analisar a cache MUI...</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Caminho: %1</translation>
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
        <translation>Ficheiro de tipo de letra: %1</translation>
    </message>
    <message>
        <source>DLL path: %1</source>
        <translation>Caminho da DLL: %1</translation>
    </message>
    <message>
        <source>The registry backup could not be written to %1 (%2). Nothing was deleted.</source>
        <translation>Não foi possível escrever a cópia de segurança do registo em %1 (%2). Nada foi eliminado.</translation>
    </message>
</context>
<context>
    <name>RegistryPage</name>
    <message>
        <source>Registry Cleaner</source>
        <translation>Limpeza do registo</translation>
    </message>
    <message>
        <source>Clean invalid registry entries</source>
        <translation>Limpar entradas inválidas do registo</translation>
    </message>
    <message>
        <source>Issues Found</source>
        <translation>Problemas encontrados</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有选中任何项目</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>Cleaned %1 registry entries.</source>
        <translation>%1 entradas do registo limpas.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Cópia de segurança: %1</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Não foi escrita nenhuma cópia de segurança.</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Abrir pasta da cópia</translation>
    </message>
</context>
<context>
    <name>RiskBadge</name>
    <message>
        <source>Caution</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>High risk</source>
        <translation>Risco elevado</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning for large files...</source>
        <translation>A procurar ficheiros grandes...</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>A preparar...</translation>
    </message>
    <message>
        <source>Found 0 large files (0 B)</source>
        <translation>0 ficheiros grandes encontrados (0 B)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>A analisar: %1</translation>
    </message>
    <message>
        <source>Found %1 large files (%2)</source>
        <translation>%1 ficheiros grandes encontrados (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimizar para a área de notificação ao fechar</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Confirm before cleaning</source>
        <translation>Confirmar antes de limpar</translation>
    </message>
    <message>
        <source>Auto backup before registry cleaning</source>
        <translation>Cópia de segurança do registo antes de limpar</translation>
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
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Space map</source>
        <translation>Mapa de espaço</translation>
    </message>
    <message>
        <source>%1 smaller files</source>
        <translation>%1 arquivos menores</translation>
    </message>
    <message>
        <source>All scanned locations</source>
        <translation>Todos os locais verificados</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 smaller files in %2</source>
        <translation>%1 arquivos menores em %2</translation>
    </message>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 arquivos)</translation>
    </message>
    <message>
        <source>%1
%2, %3% of %4</source>
        <translation>%1
%2, %3% de %4</translation>
    </message>
    <message>
        <source>Folder sizes are not known for these results.</source>
        <translation>Os tamanhos das pastas não são conhecidos para estes resultados.</translation>
    </message>
    <message>
        <source>This folder holds no files.</source>
        <translation>Esta pasta não contém arquivos.</translation>
    </message>
    <message>
        <source>%1 files, %2</source>
        <translation>%1 arquivos, %2</translation>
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
        <translation>Arquivos menores</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>StartupPage</name>
    <message>
        <source>Startup Manager</source>
        <translation>Gestor de arranque</translation>
    </message>
    <message>
        <source>Check programs to enable auto-start at boot</source>
        <translation>Marque os programas a iniciar no arranque</translation>
    </message>
    <message>
        <source>0 programs</source>
        <translation>0 programas</translation>
    </message>
    <message>
        <source>Search programs...</source>
        <translation>Procurar programas...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Checked programs will run automatically at startup</source>
        <translation>Os programas marcados serão executados automaticamente no arranque</translation>
    </message>
    <message>
        <source>Scanning installed programs...</source>
        <translation>A analisar programas instalados...</translation>
    </message>
    <message>
        <source>First load may take a few seconds</source>
        <translation>O primeiro carregamento pode demorar alguns segundos</translation>
    </message>
    <message>
        <source>%1 programs · %2 startup items</source>
        <translation>%1 programas · %2 itens de arranque</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>Failed to add startup item</source>
        <translation>Não foi possível adicionar o item de arranque</translation>
    </message>
    <message>
        <source>Failed to remove startup item</source>
        <translation>Não foi possível remover o item de arranque</translation>
    </message>
    <message>
        <source>Registry, current user (Run)</source>
        <translation>Registro, usuário atual (Run)</translation>
    </message>
    <message>
        <source>Registry, all users (Run)</source>
        <translation>Registro, todos os usuários (Run)</translation>
    </message>
    <message>
        <source>Registry, all users, 32-bit (Run)</source>
        <translation>Registro, todos os usuários, 32 bits (Run)</translation>
    </message>
    <message>
        <source>Startup folder, current user</source>
        <translation>Pasta de inicialização, usuário atual</translation>
    </message>
    <message>
        <source>Startup folder, all users</source>
        <translation>Pasta de inicialização, todos os usuários</translation>
    </message>
    <message>
        <source>Autostart folder</source>
        <translation>Pasta autostart</translation>
    </message>
    <message>
        <source>Installed program, no startup entry</source>
        <translation>Programa instalado, sem entrada de inicialização</translation>
    </message>
    <message>
        <source>No startup entry or program matches &quot;%1&quot;.</source>
        <translation>Nenhuma entrada de inicialização ou programa corresponde a &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove Startup Entry</source>
        <translation>Remover entrada de inicialização</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; (%2)? Its program cannot be found. A backup is written to %3 first.</source>
        <translation>Remover &quot;%1&quot; (%2)? O programa não foi encontrado. Antes é gravado um backup em %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be removed: %2</source>
        <translation>Não foi possível remover &quot;%1&quot;: %2</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Language has been changed.

The application will restart now.</source>
        <translation>O idioma foi alterado.

A aplicação será reiniciada agora.</translation>
    </message>
    <message>
        <source>The application could not be restarted.

Please start it again to use the new language.</source>
        <translation>Não foi possível reiniciar a aplicação.

Inicie-a novamente para utilizar o novo idioma.</translation>
    </message>
</context>
</TS>
