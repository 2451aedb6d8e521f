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
    <name>BackupCatalog</name>
    <message>
        <source>the file is larger than a backup can be</source>
        <translation>o arquivo é maior do que um backup pode ser</translation>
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
        <source>High risk: %1</source>
        <translation>Risco elevado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Tem a certeza de que pretende limpar o item selecionado?
Esta ação não pode ser anulada!</numerusform>
            <numerusform>Tem a certeza de que pretende limpar %n itens selecionados?
Esta ação não pode ser anulada!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s), %1</source>
        <translation>
            <numerusform>Selecionado: %n item, %1</numerusform>
            <numerusform>Selecionados: %n itens, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n item(s)</source>
        <translation>
            <numerusform>Selecionado: %n item</numerusform>
            <numerusform>Selecionados: %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n item limpo, %1 libertados</numerusform>
            <numerusform>%n itens limpos, %1 libertados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected item(s) to the Recycle Bin?</source>
        <translation>
            <numerusform>Mover o %n item selecionado para a Lixeira?</numerusform>
            <numerusform>Mover os %n itens selecionados para a Lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n arquivo não pode ir para a Lixeira. Excluí-lo permanentemente?</numerusform>
            <numerusform>%n arquivos não podem ir para a Lixeira. Excluí-los permanentemente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n item(s) (%1) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n item (%1) movido para a Lixeira.</numerusform>
            <numerusform>%n itens (%1) movidos para a Lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently, freed %1.</source>
        <translation>
            <numerusform>%n excluído permanentemente, %1 liberados.</numerusform>
            <numerusform>%n excluídos permanentemente, %1 liberados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted permanently.</source>
        <translation>
            <numerusform>%n excluído permanentemente.</numerusform>
            <numerusform>%n excluídos permanentemente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>Não foi possível remover %n item.</numerusform>
            <numerusform>Não foi possível remover %n itens.</numerusform>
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
        <translation> está em execução; alguns ficheiros poderão não ser eliminados</translation>
    </message>
</context>
<context>
    <name>BrowserGroupWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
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
    <message>
        <source>Browser Running</source>
        <translation>Navegador em execução</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 está em execução.</translation>
    </message>
    <message>
        <source>Files a running browser holds open cannot be deleted, and it may write its data again. Close it and press Clean Now again, skip its data this time, or clean anyway.</source>
        <translation>Os ficheiros que um navegador em execução mantém abertos não podem ser eliminados, e ele pode voltar a escrever os seus dados. Feche-o e prima novamente «Limpar agora», ignore os seus dados desta vez ou limpe mesmo assim.</translation>
    </message>
    <message>
        <source>Close it and try again</source>
        <translation>Fechá-lo e tentar novamente</translation>
    </message>
    <message>
        <source>Skip this browser</source>
        <translation>Ignorar este navegador</translation>
    </message>
    <message>
        <source>Clean anyway</source>
        <translation>Limpar mesmo assim</translation>
    </message>
</context>
<context>
    <name>BrowserRule</name>
    <message>
        <source>Browser Cache</source>
        <comment>cache</comment>
        <translation>Cache do navegador</translation>
    </message>
    <message>
        <source>Temporary web page cache files</source>
        <comment>cache</comment>
        <translation>Ficheiros temporários da cache de páginas Web</translation>
    </message>
    <message>
        <source>Code Cache</source>
        <comment>code_cache</comment>
        <translation>Cache de código</translation>
    </message>
    <message>
        <source>JavaScript code cache</source>
        <comment>code_cache</comment>
        <translation>Cache de código JavaScript</translation>
    </message>
    <message>
        <source>GPU Cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache da GPU</translation>
    </message>
    <message>
        <source>GPU rendering cache</source>
        <comment>gpu_cache</comment>
        <translation>Cache de renderização da GPU</translation>
    </message>
    <message>
        <source>Shader Cache</source>
        <comment>shader_cache</comment>
        <translation>Cache de shaders</translation>
    </message>
    <message>
        <source>GPU shader compilation cache</source>
        <comment>shader_cache</comment>
        <translation>Cache de compilação de shaders da GPU</translation>
    </message>
    <message>
        <source>Service Workers</source>
        <comment>service_worker</comment>
        <translation>Service workers</translation>
    </message>
    <message>
        <source>Service Worker cache</source>
        <comment>service_worker</comment>
        <translation>Cache de service workers</translation>
    </message>
    <message>
        <source>Media Cache</source>
        <comment>media_cache</comment>
        <translation>Cache de multimédia</translation>
    </message>
    <message>
        <source>Media file cache</source>
        <comment>media_cache</comment>
        <translation>Cache de ficheiros multimédia</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <comment>network_cache</comment>
        <translation>Cache de rede</translation>
    </message>
    <message>
        <source>HTTP network request cache</source>
        <comment>network_cache</comment>
        <translation>Cache de pedidos de rede HTTP</translation>
    </message>
    <message>
        <source>Jump List</source>
        <comment>jump_list</comment>
        <translation>Lista de atalhos</translation>
    </message>
    <message>
        <source>Taskbar Jump List icon cache</source>
        <comment>jump_list</comment>
        <translation>Cache de ícones das listas de atalhos da barra de tarefas</translation>
    </message>
    <message>
        <source>Blob Storage</source>
        <comment>blob_storage</comment>
        <translation>Armazenamento de blobs</translation>
    </message>
    <message>
        <source>Temporary binary data storage</source>
        <comment>blob_storage</comment>
        <translation>Armazenamento temporário de dados binários</translation>
    </message>
    <message>
        <source>WebRTC Logs</source>
        <comment>webrtc_logs</comment>
        <translation>Registos do WebRTC</translation>
    </message>
    <message>
        <source>Video call debug logs</source>
        <comment>webrtc_logs</comment>
        <translation>Registos de depuração de videochamadas</translation>
    </message>
    <message>
        <source>Crash Reports</source>
        <comment>crash_reports</comment>
        <translation>Relatórios de falhas</translation>
    </message>
    <message>
        <source>Browser crash report files</source>
        <comment>crash_reports</comment>
        <translation>Ficheiros de relatórios de falhas do navegador</translation>
    </message>
    <message>
        <source>Browser Logs</source>
        <comment>logs</comment>
        <translation>Registos do navegador</translation>
    </message>
    <message>
        <source>Browser debug and error logs</source>
        <comment>logs</comment>
        <translation>Registos de depuração e de erros do navegador</translation>
    </message>
    <message>
        <source>Website Thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniaturas de sites</translation>
    </message>
    <message>
        <source>New Tab page website thumbnails</source>
        <comment>thumbnails</comment>
        <translation>Miniaturas de sites da página Novo separador</translation>
    </message>
    <message>
        <source>Favicon Cache</source>
        <comment>favicons</comment>
        <translation>Cache de favicons</translation>
    </message>
    <message>
        <source>Website icon (favicon) cache</source>
        <comment>favicons</comment>
        <translation>Cache de ícones de sites (favicons)</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Cache de tipos de letra</translation>
    </message>
    <message>
        <source>Web font cache files</source>
        <comment>font_cache</comment>
        <translation>Ficheiros de cache de tipos de letra Web</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <comment>local_storage</comment>
        <translation>Armazenamento local</translation>
    </message>
    <message>
        <source>Website Local Storage (site settings may be lost)</source>
        <comment>local_storage</comment>
        <translation>Armazenamento local de sites (as definições dos sites podem perder-se)</translation>
    </message>
    <message>
        <source>IndexedDB</source>
        <comment>indexeddb</comment>
        <translation>IndexedDB</translation>
    </message>
    <message>
        <source>Website database storage (offline data may be lost)</source>
        <comment>indexeddb</comment>
        <translation>Armazenamento de bases de dados de sites (os dados offline podem perder-se)</translation>
    </message>
    <message>
        <source>Cookies</source>
        <comment>cookies</comment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Website Cookies (requires re-login to all sites)</source>
        <comment>cookies</comment>
        <translation>Cookies de sites (é necessário voltar a iniciar sessão em todos os sites)</translation>
    </message>
    <message>
        <source>Browsing History</source>
        <comment>history</comment>
        <translation>Histórico de navegação</translation>
    </message>
    <message>
        <source>Web browsing history records</source>
        <comment>history</comment>
        <translation>Registos do histórico de navegação na Web</translation>
    </message>
    <message>
        <source>Download History</source>
        <comment>downloads</comment>
        <translation>Histórico de transferências</translation>
    </message>
    <message>
        <source>Download history records (downloaded files are not deleted)</source>
        <comment>downloads</comment>
        <translation>Registos do histórico de transferências (os ficheiros transferidos não são eliminados)</translation>
    </message>
    <message>
        <source>Session Data</source>
        <comment>session</comment>
        <translation>Dados da sessão</translation>
    </message>
    <message>
        <source>Current and recent session data (tabs may be lost)</source>
        <comment>session</comment>
        <translation>Dados da sessão atual e das recentes (os separadores podem perder-se)</translation>
    </message>
    <message>
        <source>Form Data</source>
        <comment>form_data</comment>
        <translation>Dados de formulários</translation>
    </message>
    <message>
        <source>Autofill form data (requires re-entry after cleaning)</source>
        <comment>form_data</comment>
        <translation>Dados de preenchimento automático de formulários (é necessário voltar a introduzi-los após a limpeza)</translation>
    </message>
    <message>
        <source>Safe Browsing Data</source>
        <comment>safe_browsing</comment>
        <translation>Dados da Navegação segura</translation>
    </message>
    <message>
        <source>Safe Browsing protection data (not recommended to clean)</source>
        <comment>safe_browsing</comment>
        <translation>Dados de proteção da Navegação segura (não é recomendado limpar)</translation>
    </message>
</context>
<context>
    <name>BrowserSubItem</name>
    <message>
        <source>View Details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryWidget</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Load more (%n remaining)</source>
        <translation>
            <numerusform>Carregar mais (%n restante)</numerusform>
            <numerusform>Carregar mais (%n restantes)</numerusform>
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
    <message numerus="yes">
        <source>Are you sure you want to clean %n selected item(s) (%1 of files and browser data)?
This action cannot be undone!</source>
        <translation>
            <numerusform>Tem a certeza de que pretende limpar o item selecionado (%1 de ficheiros e dados de navegação)?
Esta ação não pode ser anulada!</numerusform>
            <numerusform>Tem a certeza de que pretende limpar %n itens selecionados (%1 de ficheiros e dados de navegação)?
Esta ação não pode ser anulada!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleaned %n item(s), freed %1</source>
        <translation>
            <numerusform>%n item limpo, %1 libertados</numerusform>
            <numerusform>%n itens limpos, %1 libertados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed.</source>
        <translation>
            <numerusform>Não foi possível remover %n item.</numerusform>
            <numerusform>Não foi possível remover %n itens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %n selected item(s) (%1 of files and browser data)?</source>
        <translation>
            <numerusform>Limpar %n item selecionado (%1 de arquivos e dados do navegador)?</numerusform>
            <numerusform>Limpar %n itens selecionados (%1 de arquivos e dados do navegador)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n moved to the Recycle Bin.</source>
        <translation>
            <numerusform>%1: %n movido para a Lixeira.</numerusform>
            <numerusform>%1: %n movidos para a Lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n deleted permanently.</source>
        <translation>
            <numerusform>%1: %n excluído permanentemente.</numerusform>
            <numerusform>%1: %n excluídos permanentemente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) the Recycle Bin did not take were left as they were.</source>
        <translation>
            <numerusform>%n arquivo que a Lixeira não aceitou foi deixado como estava.</numerusform>
            <numerusform>%n arquivos que a Lixeira não aceitou foram deixados como estavam.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: moved to the Recycle Bin</source>
        <translation>%1: para a Lixeira</translation>
    </message>
    <message>
        <source>%1: deleted permanently</source>
        <translation>%1: exclusão permanente</translation>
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
        <source>Start Full Scan</source>
        <translation>Análise completa</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>A preparar...</translation>
    </message>
    <message>
        <source>Quillmont %1</source>
        <translation>Quillmont %1</translation>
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
        <source>Can be cleaned</source>
        <translation>Pode ser limpo</translation>
    </message>
    <message>
        <source>Ready to scan</source>
        <translation>Pronto para analisar</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Analisar</translation>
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
        <source>Cleaning...</source>
        <translation>A limpar...</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>The ring shows what is ticked for Clean All: %1% (%2 of %3)</source>
        <translation>O anel mostra o que está marcado para «Limpar tudo»: %1% (%2 de %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1  |  %n file(s)</source>
        <translation>
            <numerusform>%1  |  %n ficheiro</numerusform>
            <numerusform>%1  |  %n ficheiros</numerusform>
        </translation>
    </message>
    <message>
        <source>Not removed</source>
        <translation>Não removidos</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be removed</source>
        <translation>
            <numerusform>Não foi possível remover %n item</numerusform>
            <numerusform>Não foi possível remover %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>alterado desde a verificação</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>em uso</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>could not be removed</source>
        <translation>não foi possível remover</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>a Lixeira não o aceitou</translation>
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
    <name>JunkRule</name>
    <message>
        <source>System Temporary Files</source>
        <comment>temp_files</comment>
        <translation>Ficheiros temporários do sistema</translation>
    </message>
    <message>
        <source>Files in Windows Temp folders</source>
        <comment>temp_files</comment>
        <translation>Ficheiros nas pastas Temp do Windows</translation>
    </message>
    <message>
        <source>Prefetch Files</source>
        <comment>prefetch</comment>
        <translation>Ficheiros de pré-carregamento (Prefetch)</translation>
    </message>
    <message>
        <source>Windows Prefetch cache files</source>
        <comment>prefetch</comment>
        <translation>Ficheiros de cache de pré-carregamento do Windows</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <comment>thumbnails</comment>
        <translation>Cache de miniaturas</translation>
    </message>
    <message>
        <source>Windows Explorer thumbnail cache</source>
        <comment>thumbnails</comment>
        <translation>Cache de miniaturas do Explorador do Windows</translation>
    </message>
    <message>
        <source>Log Files</source>
        <comment>log_files</comment>
        <translation>Ficheiros de registo</translation>
    </message>
    <message>
        <source>System and application log files</source>
        <comment>log_files</comment>
        <translation>Ficheiros de registo do sistema e das aplicações</translation>
    </message>
    <message>
        <source>Windows Update Logs</source>
        <comment>windows_update_log</comment>
        <translation>Registos do Windows Update</translation>
    </message>
    <message>
        <source>Windows automatic update log files</source>
        <comment>windows_update_log</comment>
        <translation>Ficheiros de registo das atualizações automáticas do Windows</translation>
    </message>
    <message>
        <source>IIS Log Files</source>
        <comment>iis_logs</comment>
        <translation>Ficheiros de registo do IIS</translation>
    </message>
    <message>
        <source>IIS Web Server logs</source>
        <comment>iis_logs</comment>
        <translation>Registos do servidor Web IIS</translation>
    </message>
    <message>
        <source>Memory Dumps</source>
        <comment>memory_dumps</comment>
        <translation>Despejos de memória</translation>
    </message>
    <message>
        <source>System crash and error dump files</source>
        <comment>memory_dumps</comment>
        <translation>Ficheiros de despejo de falhas e erros do sistema</translation>
    </message>
    <message>
        <source>Windows Update Cache</source>
        <comment>windows_update</comment>
        <translation>Cache do Windows Update</translation>
    </message>
    <message>
        <source>Windows Update download cache</source>
        <comment>windows_update</comment>
        <translation>Cache de transferências do Windows Update</translation>
    </message>
    <message>
        <source>Error Reports</source>
        <comment>error_reports</comment>
        <translation>Relatórios de erros</translation>
    </message>
    <message>
        <source>Windows Error Reporting files</source>
        <comment>error_reports</comment>
        <translation>Ficheiros do Relatório de Erros do Windows</translation>
    </message>
    <message>
        <source>Delivery Optimization Files</source>
        <comment>delivery_optimization</comment>
        <translation>Ficheiros de Otimização da Entrega</translation>
    </message>
    <message>
        <source>Windows Update Delivery Optimization cache</source>
        <comment>delivery_optimization</comment>
        <translation>Cache de Otimização da Entrega do Windows Update</translation>
    </message>
    <message>
        <source>Windows Defender Scan History</source>
        <comment>defender_cache</comment>
        <translation>Histórico de análises do Windows Defender</translation>
    </message>
    <message>
        <source>Microsoft Defender scan history and backup cache</source>
        <comment>defender_cache</comment>
        <translation>Histórico de análises e cache de cópias de segurança do Microsoft Defender</translation>
    </message>
    <message>
        <source>.NET Framework Cache Logs</source>
        <comment>dotnet_cache</comment>
        <translation>Cache e registos do .NET Framework</translation>
    </message>
    <message>
        <source>Microsoft .NET Framework temporary and log files</source>
        <comment>dotnet_cache</comment>
        <translation>Ficheiros temporários e de registo do Microsoft .NET Framework</translation>
    </message>
    <message>
        <source>System Integrity Check Logs</source>
        <comment>sfc_logs</comment>
        <translation>Registos da verificação de integridade do sistema</translation>
    </message>
    <message>
        <source>Windows System File Checker logs</source>
        <comment>sfc_logs</comment>
        <translation>Registos do Verificador de Ficheiros de Sistema do Windows</translation>
    </message>
    <message>
        <source>Installer Cache</source>
        <comment>installer_cache</comment>
        <translation>Cache do instalador</translation>
    </message>
    <message>
        <source>Windows Installer temporary files</source>
        <comment>installer_cache</comment>
        <translation>Ficheiros temporários do Windows Installer</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <comment>recent_files</comment>
        <translation>Documentos recentes</translation>
    </message>
    <message>
        <source>Shortcuts to recently accessed files</source>
        <comment>recent_files</comment>
        <translation>Atalhos para ficheiros abertos recentemente</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <comment>font_cache</comment>
        <translation>Cache de tipos de letra</translation>
    </message>
    <message>
        <source>Windows font cache files</source>
        <comment>font_cache</comment>
        <translation>Ficheiros de cache de tipos de letra do Windows</translation>
    </message>
    <message>
        <source>Old Windows Installation</source>
        <comment>windows_old</comment>
        <translation>Instalação anterior do Windows</translation>
    </message>
    <message>
        <source>Old system backups after Windows upgrade</source>
        <comment>windows_old</comment>
        <translation>Cópias de segurança do sistema anterior após a atualização do Windows</translation>
    </message>
    <message>
        <source>Web Cache</source>
        <comment>web_cache</comment>
        <translation>Cache Web</translation>
    </message>
    <message>
        <source>System network and web cache</source>
        <comment>web_cache</comment>
        <translation>Cache de rede e Web do sistema</translation>
    </message>
    <message>
        <source>Office Cache</source>
        <comment>office_cache</comment>
        <translation>Cache do Office</translation>
    </message>
    <message>
        <source>Microsoft Office temporary and cache files</source>
        <comment>office_cache</comment>
        <translation>Ficheiros temporários e de cache do Microsoft Office</translation>
    </message>
    <message>
        <source>Tencent Product Logs</source>
        <comment>tencent_logs</comment>
        <translation>Registos de produtos Tencent</translation>
    </message>
    <message>
        <source>Logs for Tencent products like QQ and WeChat</source>
        <comment>tencent_logs</comment>
        <translation>Registos de produtos Tencent como QQ e WeChat</translation>
    </message>
    <message>
        <source>NVIDIA Cache</source>
        <comment>nvidia_cache</comment>
        <translation>Cache da NVIDIA</translation>
    </message>
    <message>
        <source>NVIDIA driver and shader cache</source>
        <comment>nvidia_cache</comment>
        <translation>Cache de controladores e shaders da NVIDIA</translation>
    </message>
    <message>
        <source>AMD Cache</source>
        <comment>amd_cache</comment>
        <translation>Cache da AMD</translation>
    </message>
    <message>
        <source>AMD driver and shader cache</source>
        <comment>amd_cache</comment>
        <translation>Cache de controladores e shaders da AMD</translation>
    </message>
    <message>
        <source>DirectX Shader Cache</source>
        <comment>directx_cache</comment>
        <translation>Cache de shaders do DirectX</translation>
    </message>
    <message>
        <source>DirectX shader compilation cache</source>
        <comment>directx_cache</comment>
        <translation>Cache de compilação de shaders do DirectX</translation>
    </message>
    <message>
        <source>Windows Search Data</source>
        <comment>windows_search</comment>
        <translation>Dados do Windows Search</translation>
    </message>
    <message>
        <source>Windows Search Index temporary files</source>
        <comment>windows_search</comment>
        <translation>Ficheiros temporários do índice do Windows Search</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <comment>diagnostic_logs</comment>
        <translation>Dados de diagnóstico</translation>
    </message>
    <message>
        <source>Windows diagnostic and telemetry logs</source>
        <comment>diagnostic_logs</comment>
        <translation>Registos de diagnóstico e telemetria do Windows</translation>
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
        <source>%1 MB</source>
        <translation>%1 MB</translation>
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
        <source>Start Scan</source>
        <translation>Analisar</translation>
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
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Selected: 0 files (0 B)</source>
        <translation>Selecionados: 0 ficheiros (0 B)</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selecionados</translation>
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
        <source>Confirm Delete</source>
        <translation>Confirmar eliminação</translation>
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
    <message numerus="yes">
        <source>Found %n large file(s), total %1</source>
        <translation>
            <numerusform>%n ficheiro grande encontrado, total %1</numerusform>
            <numerusform>%n ficheiros grandes encontrados, total %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n file(s) (%1)</source>
        <translation>
            <numerusform>Selecionado: %n ficheiro (%1)</numerusform>
            <numerusform>Selecionados: %n ficheiros (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the %n selected file(s)?

Total: %1

This action cannot be undone!</source>
        <translation>
            <numerusform>Tem a certeza de que pretende eliminar o ficheiro selecionado?

Total: %1

Esta ação não pode ser anulada!</numerusform>
            <numerusform>Tem a certeza de que pretende eliminar os %n ficheiros selecionados?

Total: %1

Esta ação não pode ser anulada!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted.</source>
        <translation>
            <numerusform>Não foi possível eliminar %n ficheiro.</numerusform>
            <numerusform>Não foi possível eliminar %n ficheiros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot go to the Recycle Bin. Delete them permanently?</source>
        <translation>
            <numerusform>%n arquivo não pode ir para a Lixeira. Excluí-lo permanentemente?</numerusform>
            <numerusform>%n arquivos não podem ir para a Lixeira. Excluí-los permanentemente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected file(s) to the Recycle Bin?

Total: %1</source>
        <translation>
            <numerusform>Mover o %n arquivo selecionado para a Lixeira?

Total: %1</numerusform>
            <numerusform>Mover os %n arquivos selecionados para a Lixeira?

Total: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n file(s) to the Recycle Bin.</source>
        <translation>
            <numerusform>%n arquivo movido para a Lixeira.</numerusform>
            <numerusform>%n arquivos movidos para a Lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n file(s) permanently.</source>
        <translation>
            <numerusform>%n arquivo excluído permanentemente.</numerusform>
            <numerusform>%n arquivos excluídos permanentemente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move this file to the Recycle Bin?

%1
Size: %2</source>
        <translation>Mover este arquivo para a Lixeira?

%1
Tamanho: %2</translation>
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
        <source>Show Main Window</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About Quillmont</source>
        <translation>Acerca do Quillmont</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmont - PC Cleaning Tool&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Clean your PC with one click!&lt;br&gt;Remove junk files, browser data, and registry issues.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmont - Ferramenta de limpeza do PC&lt;/h3&gt;&lt;p&gt;Versão %1&lt;/p&gt;&lt;p&gt;Limpe o seu PC com um só clique!&lt;br&gt;Remova ficheiros inúteis, dados de navegação e erros do registo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quillmont</source>
        <translation>Quillmont</translation>
    </message>
    <message>
        <source>Program minimized to system tray. Double-click the icon to restore.</source>
        <translation>O programa foi minimizado para a área de notificação. Faça duplo clique no ícone para o restaurar.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificação</translation>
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
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>RegFile</name>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>byte hexadecimal inválido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the older REGEDIT4 format is not supported</source>
        <translation>o formato antigo REGEDIT4 não é suportado</translation>
    </message>
    <message>
        <source>the first line is not &quot;%1&quot;</source>
        <translation>a primeira linha não é &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a key line must end with &quot;]&quot;</source>
        <translation>uma linha de chave deve terminar com &quot;]&quot;</translation>
    </message>
    <message>
        <source>unknown root key &quot;%1&quot;</source>
        <translation>chave raiz desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid key path</source>
        <translation>caminho de chave inválido</translation>
    </message>
    <message>
        <source>a root key cannot be deleted</source>
        <translation>uma chave raiz não pode ser excluída</translation>
    </message>
    <message>
        <source>the value name has no closing quote</source>
        <translation>o nome do valor não tem aspas de fechamento</translation>
    </message>
    <message>
        <source>invalid value name</source>
        <translation>nome de valor inválido</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texto inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a value outside a key section</source>
        <translation>um valor fora de uma seção de chave</translation>
    </message>
    <message>
        <source>&quot;=&quot; expected after the value name</source>
        <translation>esperado &quot;=&quot; após o nome do valor</translation>
    </message>
    <message>
        <source>malformed string data</source>
        <translation>dados de cadeia malformados</translation>
    </message>
    <message>
        <source>malformed dword data</source>
        <translation>dados DWORD malformados</translation>
    </message>
    <message>
        <source>unknown value data</source>
        <translation>dados de valor desconhecidos</translation>
    </message>
    <message>
        <source>malformed hex data</source>
        <translation>dados hexadecimais malformados</translation>
    </message>
    <message>
        <source>malformed hex type</source>
        <translation>tipo hexadecimal malformado</translation>
    </message>
    <message>
        <source>the file ends inside a continued value</source>
        <translation>o arquivo termina no meio de um valor continuado</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>maior que %1 MB</translation>
    </message>
    <message>
        <source>the UTF-16 text has an odd number of bytes</source>
        <translation>o texto UTF-16 tem um número ímpar de bytes</translation>
    </message>
    <message>
        <source>the text is neither UTF-16 with a byte-order mark nor UTF-8</source>
        <translation>o texto não é UTF-16 com marca de ordem de bytes nem UTF-8</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>o arquivo mudou durante a leitura</translation>
    </message>
</context>
<context>
    <name>RegistryBackup</name>
    <message>
        <source>it is the registry file itself</source>
        <translation>é o próprio arquivo do registro</translation>
    </message>
    <message>
        <source>something other than a regular file stands there</source>
        <translation>há ali algo que não é um arquivo comum</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>cannot rename the written file into place</source>
        <translation>não é possível renomear o arquivo gravado para o nome final</translation>
    </message>
</context>
<context>
    <name>RegistryBackupDialog</name>
    <message>
        <source>Clean Registry</source>
        <translation>Limpar o registo</translation>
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
    <message numerus="yes">
        <source>About to clean &lt;b&gt;%n&lt;/b&gt; invalid registry entries</source>
        <translation>
            <numerusform>Vai ser limpa &lt;b&gt;%n&lt;/b&gt; entrada inválida do registo</numerusform>
            <numerusform>Vão ser limpas &lt;b&gt;%n&lt;/b&gt; entradas inválidas do registo</numerusform>
        </translation>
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
    <message>
        <source>The registry cannot be changed (%1). Nothing was deleted.</source>
        <translation>Não é possível alterar o registro (%1). Nada foi excluído.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be read: %2</source>
        <translation>Não é possível ler o arquivo do registro %1: %2</translation>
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
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item selecionado</translation>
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
    <message numerus="yes">
        <source>Cleaned %n registry entries.</source>
        <translation>
            <numerusform>%n entrada do registo limpa.</numerusform>
            <numerusform>%n entradas do registo limpas.</numerusform>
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
        <translation>Restaurar backup do registro</translation>
    </message>
    <message>
        <source>Backups written before registry cleans and startup entry removals, newest first.</source>
        <translation>Backups gravados antes de limpezas do registro e remoções de itens de inicialização, o mais recente primeiro.</translation>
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
        <translation>Chaves</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>No backups yet.</source>
        <translation>Ainda não há backups.</translation>
    </message>
    <message>
        <source>Open another file…</source>
        <translation>Abrir outro arquivo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>A copy of a Startup folder file: copy it back into the Startup folder to restore it.</source>
        <translation>Cópia de um arquivo da pasta Inicializar: copie-a de volta para a pasta Inicializar para restaurá-la.</translation>
    </message>
    <message>
        <source>Cannot be read: line %1: %2</source>
        <translation>Não pode ser lido: linha %1: %2</translation>
    </message>
    <message>
        <source>Open registry file</source>
        <translation>Abrir arquivo de registro</translation>
    </message>
    <message>
        <source>Registry files (*.reg)</source>
        <translation>Arquivos de registro (*.reg)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be restored (%2). Nothing was changed.</source>
        <translation>%1 não pode ser restaurado (%2). Nada foi alterado.</translation>
    </message>
    <message>
        <source>Keys created: %1
Values set: %2
Keys deleted: %3
Values deleted: %4
Already as saved: %5</source>
        <translation>Chaves criadas: %1
Valores gravados: %2
Chaves excluídas: %3
Valores excluídos: %4
Já como no backup: %5</translation>
    </message>
    <message>
        <source>%1 was not restored completely: %2</source>
        <translation>%1 não foi restaurado por completo: %2</translation>
    </message>
    <message>
        <source>%1 was restored.</source>
        <translation>%1 foi restaurado.</translation>
    </message>
    <message>
        <source>Write %1 and %2 of %3 back into the registry?</source>
        <translation>Gravar de volta no registro %1 e %2 de %3?</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n chave</numerusform>
            <numerusform>%n chaves</numerusform>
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
    <message numerus="yes">
        <source>Found %n large file(s) (%1)</source>
        <translation>
            <numerusform>%n ficheiro grande encontrado (%1)</numerusform>
            <numerusform>%n ficheiros grandes encontrados (%1)</numerusform>
        </translation>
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
    <message>
        <source>Move deleted files to the Recycle Bin</source>
        <translation>Mover arquivos excluídos para a Lixeira</translation>
    </message>
    <message>
        <source>Junk files</source>
        <translation>Arquivos inúteis</translation>
    </message>
    <message>
        <source>Browser data</source>
        <translation>Dados do navegador</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>Delete backups older than</source>
        <translation>Excluir backups com mais de</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>The newest five backups are always kept.</source>
        <translation>Os cinco backups mais recentes são sempre mantidos.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusões</translation>
    </message>
    <message>
        <source>Folders, files and name patterns (such as *.psd) the scans never list. Paths may use placeholders such as %USERPROFILE%.</source>
        <translation>Pastas, arquivos e padrões de nome (como *.psd) que as verificações nunca listam. Os caminhos aceitam marcadores como %USERPROFILE%.</translation>
    </message>
    <message>
        <source>Path or pattern</source>
        <translation>Caminho ou padrão</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Exclude folder</source>
        <translation>Excluir pasta da verificação</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Adicionar arquivo…</translation>
    </message>
    <message>
        <source>Exclude file</source>
        <translation>Excluir arquivo da verificação</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <source>All scanned locations</source>
        <translation>Todos os locais verificados</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <message numerus="yes">
        <source>%n smaller file(s)</source>
        <translation>
            <numerusform>%n ficheiro mais pequeno</numerusform>
            <numerusform>%n ficheiros mais pequenos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smaller file(s) in %1</source>
        <translation>
            <numerusform>%n ficheiro mais pequeno em %1</numerusform>
            <numerusform>%n ficheiros mais pequenos em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n file(s))</source>
        <translation>
            <numerusform>%1 (%n ficheiro)</numerusform>
            <numerusform>%1 (%n ficheiros)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <translation>
            <numerusform>%n ficheiro, %1</numerusform>
            <numerusform>%n ficheiros, %1</numerusform>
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
        <translation>Arquivos menores</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>StartupManager</name>
    <message>
        <source>there is no startup entry to remove</source>
        <translation>não há nenhuma entrada de inicialização para remover</translation>
    </message>
    <message>
        <source>no backup file given</source>
        <translation>nenhum arquivo de backup informado</translation>
    </message>
    <message>
        <source>the backup file %1 already exists</source>
        <translation>o arquivo de backup %1 já existe</translation>
    </message>
    <message>
        <source>the backup cannot hold the Run value exactly (its name holds a line break)</source>
        <translation>o backup não consegue guardar o valor Run com exatidão (o nome contém uma quebra de linha)</translation>
    </message>
    <message>
        <source>the Run value cannot be read</source>
        <translation>não é possível ler o valor Run</translation>
    </message>
    <message>
        <source>the backup cannot be written: %1</source>
        <translation>não é possível gravar o backup: %1</translation>
    </message>
    <message>
        <source>the Run value cannot be deleted (backup kept in %1)</source>
        <translation>não é possível excluir o valor Run (backup mantido em %1)</translation>
    </message>
    <message>
        <source>the backup cannot be written to %1</source>
        <translation>não é possível gravar o backup em %1</translation>
    </message>
    <message>
        <source>the file cannot be deleted (backup kept in %1)</source>
        <translation>não é possível excluir o arquivo (backup mantido em %1)</translation>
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
            <numerusform>%n item de arranque</numerusform>
            <numerusform>%n itens de arranque</numerusform>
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
