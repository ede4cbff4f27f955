<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
  <context>
    <name>ArticleLibrary</name>
    <message>
      <source>Marked “%1” as completed.</source>
      <translation>“%1” marcado como concluído.</translation>
    </message>
    <message>
      <source>“%1” cannot be moved to the trash. Delete it permanently?</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>“%1” não pode ser movido para a lixeira. Excluí-lo permanentemente?</translation>
    </message>
    <message>
      <source>Moved “%1” to the trash.</source>
      <translation>“%1” movido para a lixeira.</translation>
    </message>
    <message>
      <source>Deleted “%1”.</source>
      <translation>“%1” excluído.</translation>
    </message>
    <message>
      <source>“%1” cannot be restored: part of it is no longer in the trash.</source>
      <extracomment>%1 is the article's title</extracomment>
      <translation>“%1” não pode ser restaurado: parte dele não está mais na lixeira.</translation>
    </message>
  </context>
  <context>
    <name>ArticleListModel</name>
    <message>
      <source>Completed</source>
      <extracomment>Header of the article list's column of ticks.</extracomment>
      <translation>Concluído</translation>
    </message>
    <message>
      <source>Article Title</source>
      <translation>Título do artigo</translation>
    </message>
    <message>
      <source>Niche</source>
      <extracomment>Header of the column of the articles' niches (the market an article is for).</extracomment>
      <translation>Nicho</translation>
    </message>
    <message>
      <source>WordCount</source>
      <extracomment>Header of the column of the articles' word counts.</extracomment>
      <translation>Palavras</translation>
    </message>
    <message>
      <source>TaskName</source>
      <extracomment>Header of the column, kept out of sight, of the articles' file names.</extracomment>
      <translation>Nome do arquivo</translation>
    </message>
  </context>
  <context>
    <name>AskYesNo</name>
    <message>
      <source>Confirm</source>
      <extracomment>Caption of the box that asks the writer a yes-or-no question.</extracomment>
      <translation>Confirmar</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Sim</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Não</translation>
    </message>
  </context>
  <context>
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: under 0.5 % of the body</extracomment>
      <translation>baixa</translation>
    </message>
    <message>
      <source>good</source>
      <translation>boa</translation>
    </message>
    <message>
      <source>high</source>
      <translation>alta</translation>
    </message>
    <message>
      <source>stuffing</source>
      <extracomment>A keyword phrase's density band: over 4 % of the body, read as keyword stuffing</extracomment>
      <translation>excesso</translation>
    </message>
  </context>
  <context>
    <name>EditorSpelling</name>
    <message>
      <source>Spelling</source>
      <translation>Ortografia</translation>
    </message>
    <message>
      <source>No spelling dictionary found: install hunspell-en-us</source>
      <extracomment>hunspell-en-us is the name of a package to install; keep it as it is</extracomment>
      <translation>Nenhum dicionário ortográfico encontrado: instale hunspell-en-us</translation>
    </message>
    <message>
      <source>The %1 spelling dictionary cannot be read</source>
      <extracomment>%1 is a language code, such as en_US</extracomment>
      <translation>Não é possível ler o dicionário ortográfico %1</translation>
    </message>
    <message>
      <source>(No suggestions)</source>
      <translation>(Nenhuma sugestão)</translation>
    </message>
    <message>
      <source>Add to Dictionary</source>
      <translation>Adicionar ao dicionário</translation>
    </message>
    <message>
      <source>Ignore</source>
      <extracomment>Accept a misspelled word in this editor only, for as long as it is open</extracomment>
      <translation>Ignorar</translation>
    </message>
    <message>
      <source>Check Spelling</source>
      <translation>Verificar ortografia</translation>
    </message>
    <message>
      <source>Spelling Language</source>
      <translation>Idioma da ortografia</translation>
    </message>
  </context>
  <context>
    <name>EditorStatistics</name>
    <message>
      <source>%1 %</source>
      <extracomment>A share of the body's words, such as "2.5 %"</extracomment>
      <translation>%1%</translation>
    </message>
    <message>
      <source>%1 s</source>
      <extracomment>Reading time in seconds</extracomment>
      <translation>%1 s</translation>
    </message>
    <message>
      <source>%1 min %2 s</source>
      <extracomment>Reading time in minutes and seconds</extracomment>
      <translation>%1 min %2 s</translation>
    </message>
    <message>
      <source>yes</source>
      <translation>sim</translation>
    </message>
    <message>
      <source>no</source>
      <translation>não</translation>
    </message>
    <message>
      <source>%1: click or press Ctrl+K for details</source>
      <extracomment>The tooltip of a status bar panel; %1 is the panel's name</extracomment>
      <translation>%1: clique ou pressione Ctrl+K para ver os detalhes</translation>
    </message>
    <message>
      <source>Keyword density</source>
      <translation>Densidade de palavras-chave</translation>
    </message>
    <message>
      <source>Readability</source>
      <translation>Legibilidade</translation>
    </message>
    <message>
      <source>Keywords and Readability</source>
      <translation>Palavras-chave e legibilidade</translation>
    </message>
    <message>
      <source>Keyword phrases</source>
      <translation>Frases-chave</translation>
    </message>
    <message>
      <source>Phrase</source>
      <extracomment>The column of keyword phrases</extracomment>
      <translation>Frase</translation>
    </message>
    <message>
      <source>Count</source>
      <extracomment>The column of how often each phrase occurs in the body</extracomment>
      <translation>Ocorrências</translation>
    </message>
    <message>
      <source>Density</source>
      <extracomment>The column of each phrase's share of the body's words</extracomment>
      <translation>Densidade</translation>
    </message>
    <message>
      <source>Band</source>
      <extracomment>The column of whether each phrase's density is low, good, high or stuffing</extracomment>
      <translation>Nível</translation>
    </message>
    <message>
      <source>In title</source>
      <translation>No título</translation>
    </message>
    <message>
      <source>In first paragraph</source>
      <translation>No primeiro parágrafo</translation>
    </message>
    <message numerus="yes">
      <source>Only the first %n phrases are counted.</source>
      <extracomment>Under the keyword table when the Keyword/Phrases field holds more phrases than that</extracomment>
      <translation>
        <numerusform>Apenas a primeira %n frase é contada.</numerusform>
        <numerusform>Apenas as primeiras %n frases são contadas.</numerusform>
      </translation>
    </message>
    <message>
      <source>Readability figures</source>
      <translation>Índices de legibilidade</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <extracomment>The keyword panel for one phrase: the phrase and its density</extracomment>
      <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
      <source>Keywords: %n phrases</source>
      <extracomment>The keyword panel when the body is too short to judge the phrases' density</extracomment>
      <translation>
        <numerusform>Palavras-chave: %n frase</numerusform>
        <numerusform>Palavras-chave: %n frases</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Keywords: %1 of %n in range</source>
      <extracomment>The keyword panel: %1 of the %n phrases are between 0.5 and 3 % of the body</extracomment>
      <translation>
        <numerusform>Palavras-chave: %1 de %n na faixa</numerusform>
        <numerusform>Palavras-chave: %1 de %n na faixa</numerusform>
      </translation>
    </message>
    <message>
      <source>Flesch %1 · LIX %2</source>
      <extracomment>Two readability scores, Flesch Reading Ease and LIX</extracomment>
      <translation>Flesch %1 · LIX %2</translation>
    </message>
    <message>
      <source>LIX %1</source>
      <extracomment>The LIX readability score</extracomment>
      <translation>LIX %1</translation>
    </message>
    <message numerus="yes">
      <source>under %n words</source>
      <translation>
        <numerusform>menos de %n palavra</numerusform>
        <numerusform>menos de %n palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>Words</source>
      <translation>Palavras</translation>
    </message>
    <message>
      <source>Sentences</source>
      <translation>Frases</translation>
    </message>
    <message>
      <source>Average sentence length</source>
      <translation>Comprimento médio das frases</translation>
    </message>
    <message>
      <source>%1 words</source>
      <extracomment>The average sentence length; %1 is a number with one decimal, such as 12.5</extracomment>
      <translation>%1 palavras</translation>
    </message>
    <message>
      <source>Reading time (238 words a minute)</source>
      <translation>Tempo de leitura (238 palavras por minuto)</translation>
    </message>
    <message>
      <source>LIX</source>
      <translation>LIX</translation>
    </message>
    <message>
      <source>Coleman–Liau index</source>
      <translation>Índice de Coleman-Liau</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Facilidade de leitura de Flesch</translation>
    </message>
  </context>
  <context>
    <name>Language</name>
    <message>
      <source>English</source>
      <translation>Inglês</translation>
    </message>
    <message>
      <source>German</source>
      <translation>Alemão</translation>
    </message>
    <message>
      <source>French</source>
      <translation>Francês</translation>
    </message>
    <message>
      <source>Spanish</source>
      <translation>Espanhol</translation>
    </message>
    <message>
      <source>Portuguese</source>
      <translation>Português</translation>
    </message>
    <message>
      <source>Italian</source>
      <translation>Italiano</translation>
    </message>
    <message>
      <source>Dutch</source>
      <translation>Neerlandês</translation>
    </message>
  </context>
  <context>
    <name>MessageBar</name>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Desfazer</translation>
    </message>
  </context>
  <context>
    <name>PenwispError</name>
    <message>
      <source>Unable to write to %1</source>
      <extracomment>%1 is a file's path</extracomment>
      <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
      <source>This folder is read-only: changes cannot be saved</source>
      <translation>Esta pasta é somente leitura: as alterações não podem ser salvas</translation>
    </message>
    <message>
      <source>Cannot create file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Não é possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
      <source>Cannot open file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Não é possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
      <source>'%1' is not a valid integer value</source>
      <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
      <source>Not a regular file</source>
      <translation>Não é um arquivo comum</translation>
    </message>
    <message>
      <source>Cannot delete file "%1". %2</source>
      <extracomment>%1 is a file's path, %2 the reason, a sentence of its own</extracomment>
      <translation>Não é possível excluir o arquivo “%1”. %2</translation>
    </message>
    <message>
      <source>It is no longer in the trash</source>
      <translation>Ele não está mais na lixeira</translation>
    </message>
    <message>
      <source>No trash can take it</source>
      <translation>Nenhuma lixeira pode recebê-lo</translation>
    </message>
  </context>
  <context>
    <name>SearchBar</name>
    <message>
      <source>Search articles</source>
      <translation>Localizar artigos</translation>
    </message>
    <message>
      <source>Close the search (Esc)</source>
      <translation>Fechar a pesquisa (Esc)</translation>
    </message>
    <message>
      <source>Close search</source>
      <translation>Fechar a pesquisa</translation>
    </message>
    <message>
      <source>%1 of %2</source>
      <extracomment>How many articles the search leaves, of how many there are.</extracomment>
      <translation>%1 de %2</translation>
    </message>
  </context>
  <context>
    <name>SingleInstance</name>
    <message>
      <source>Penwisp is already running on the folder %1.</source>
      <translation>O Penwisp já está em execução na pasta %1.</translation>
    </message>
    <message>
      <source>Penwisp cannot open the folder %1: its lock file cannot be made there.</source>
      <translation>O Penwisp não pode abrir a pasta %1: o arquivo de bloqueio não pode ser criado nela.</translation>
    </message>
  </context>
  <context>
    <name>SpellDictionary</name>
    <message>
      <source>%1 (%2)</source>
      <extracomment>A spelling dictionary's language and its code, as in "German (de)"</extracomment>
      <translation>%1 (%2)</translation>
    </message>
    <message>
      <source>%1, %2 (%3)</source>
      <extracomment>A spelling dictionary's language, territory and code, as in "German, Austria (de_AT)"</extracomment>
      <translation>%1, %2 (%3)</translation>
    </message>
  </context>
  <context>
    <name>TFrmMain</name>
    <message>
      <source>Will be changed by master app</source>
      <extracomment>The window title's stand-in until the branding of the program file puts its own title here</extracomment>
      <translation>Definido pelo aplicativo principal</translation>
    </message>
    <message>
      <source>Articles</source>
      <translation>Artigos</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Primeiro link: fonte, cor e posição definidas pelo aplicativo principal</translation>
    </message>
    <message>
      <source>Link Two, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Segundo link: fonte, cor e posição definidas pelo aplicativo principal</translation>
    </message>
    <message>
      <source>&amp;Articles</source>
      <translation>&amp;Artigos</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>E&amp;xibir</translation>
    </message>
    <message>
      <source>&amp;New Article</source>
      <translation>&amp;Novo artigo</translation>
    </message>
    <message>
      <source>&amp;Edit Article</source>
      <translation>&amp;Editar artigo</translation>
    </message>
    <message>
      <source>&amp;Delete Article</source>
      <translation>E&amp;xcluir artigo</translation>
    </message>
    <message>
      <source>&amp;Find Article</source>
      <translation>&amp;Localizar artigo</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Sair</translation>
    </message>
    <message>
      <source>&amp;Hide Completed Articles</source>
      <translation>&amp;Ocultar artigos concluídos</translation>
    </message>
    <message>
      <source>&amp;Summary</source>
      <translation>&amp;Resumo</translation>
    </message>
    <message>
      <source>S&amp;chedule</source>
      <translation>&amp;Lembretes</translation>
    </message>
    <message>
      <source>&amp;Undo Delete</source>
      <translation>&amp;Desfazer exclusão</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open, and they cannot be kept as a draft.

Quit and lose them?</source>
      <translation>Há um artigo aberto com alterações não salvas, que não podem ser mantidas como rascunho.

Sair e perdê-las?</translation>
    </message>
    <message>
      <source>An article with unsaved changes is open; they are kept as a draft for the next start.

Are you sure you want to quit?</source>
      <translation>Há um artigo aberto com alterações não salvas; elas são mantidas como rascunho para a próxima inicialização.

Tem certeza de que deseja sair?</translation>
    </message>
    <message>
      <source>Are you sure you want to quit?</source>
      <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
      <source>d MMM yyyy HH:mm</source>
      <extracomment>How the question offering a draft gives the time it was kept (QDateTime format).</extracomment>
      <translation>d 'de' MMM 'de' yyyy, HH:mm</translation>
    </message>
    <message>
      <source>Unsaved Draft</source>
      <translation>Rascunho não salvo</translation>
    </message>
    <message>
      <source>An unsaved draft of “%1” from %2 was found. Restore it?</source>
      <translation>Foi encontrado um rascunho não salvo de “%1” de %2. Restaurá-lo?</translation>
    </message>
    <message>
      <source>Restore</source>
      <translation>Restaurar</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Descartar</translation>
    </message>
  </context>
  <context>
    <name>TFrmSchedule</name>
    <message>
      <source>Schedule Pop Up</source>
      <translation>Agendar lembrete</translation>
    </message>
    <message>
      <source>Select Option:</source>
      <extracomment>Label of the list of how often the reminder brings the main window forward.</extracomment>
      <translation>Selecione uma opção:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Disable Pop Up</source>
      <extracomment>The reminder option that switches it off.</extracomment>
      <translation>Desativar lembrete</translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Minutes</source>
      <extracomment>A reminder interval; %Ln is 15 or 30.</extracomment>
      <translation>
        <numerusform>Lembrar a cada %Ln minuto</numerusform>
        <numerusform>Lembrar a cada %Ln minutos</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hour</source>
      <extracomment>The one-hour reminder interval; %Ln is always 1.</extracomment>
      <translation>
        <numerusform>Lembrar a cada %Ln hora</numerusform>
        <numerusform>Lembrar a cada %Ln horas</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>Pop Up Every %Ln Hours</source>
      <extracomment>A reminder interval; %Ln is 6, 12 or 24.</extracomment>
      <translation>
        <numerusform>Lembrar a cada %Ln hora</numerusform>
        <numerusform>Lembrar a cada %Ln horas</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>TFrmSummary</name>
    <message>
      <source>Articles Summary</source>
      <translation>Resumo dos artigos</translation>
    </message>
    <message>
      <source>Summary</source>
      <extracomment>What screen readers call the memo holding the report of every article.</extracomment>
      <translation>Resumo</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the report's long lines to the window's width.</extracomment>
      <translation>Quebra de linha</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Salvar</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fechar</translation>
    </message>
    <message>
      <source>Select File Name</source>
      <extracomment>Caption of the dialog that saves the summary.</extracomment>
      <translation>Escolher o nome do arquivo</translation>
    </message>
    <message>
      <source>Text Files</source>
      <extracomment>The kind of file the summary is saved as, shown in the Save dialog's list of types.</extracomment>
      <translation>Arquivos de texto</translation>
    </message>
    <message>
      <source>Saving the summary…</source>
      <translation>Salvando o resumo…</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops saving the summary, leaving the chosen file as it was.</extracomment>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>TFrmTask</name>
    <message>
      <source>Article Properties</source>
      <translation>Propriedades do artigo</translation>
    </message>
    <message>
      <source>Title:</source>
      <translation>Título:</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Título</translation>
    </message>
    <message>
      <source>Status:</source>
      <translation>Situação:</translation>
    </message>
    <message>
      <source>Completed</source>
      <extracomment>The check box that marks the article as finished</extracomment>
      <translation>Concluído</translation>
    </message>
    <message>
      <source>Niche:</source>
      <translation>Nicho:</translation>
    </message>
    <message>
      <source>Niche</source>
      <translation>Nicho</translation>
    </message>
    <message>
      <source>Keyword/Phrases:</source>
      <translation>Palavras-chave/frases:</translation>
    </message>
    <message>
      <source>Keyword/Phrases</source>
      <translation>Palavras-chave/frases</translation>
    </message>
    <message>
      <source>Author Resource Box:</source>
      <translation>Quadro do autor:</translation>
    </message>
    <message>
      <source>WordWrap</source>
      <extracomment>Wraps the long lines of the article's memos to their width</extracomment>
      <translation>Quebra de linha</translation>
    </message>
    <message>
      <source>Author Resource Box</source>
      <translation>Quadro do autor</translation>
    </message>
    <message>
      <source>Article Body:</source>
      <translation>Corpo do artigo:</translation>
    </message>
    <message>
      <source>Article Body</source>
      <translation>Corpo do artigo</translation>
    </message>
    <message>
      <source>Link One, Font, Color, Position will be set by master app</source>
      <extracomment>A link's stand-in until the branding of the program file puts its own text, font, colour and place here</extracomment>
      <translation>Primeiro link: fonte, cor e posição definidas pelo aplicativo principal</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Draft</source>
      <extracomment>What screen readers call the status bar's note on whether unsaved changes are kept as a draft</extracomment>
      <translation>Rascunho</translation>
    </message>
    <message>
      <source>Save the article (%1 or %2)</source>
      <extracomment>Tool tip of the editor's OK button; %1 and %2 are its keys, as in "Ctrl+S"</extracomment>
      <translation>Salvar o artigo (%1 ou %2)</translation>
    </message>
    <message>
      <source>Unsaved changes are not being kept as a draft</source>
      <translation>As alterações não salvas não estão sendo mantidas como rascunho</translation>
    </message>
    <message>
      <source>Unsaved changes are kept as a draft in %1</source>
      <translation>As alterações não salvas são mantidas como rascunho em %1</translation>
    </message>
    <message>
      <source>Discard the changes to this article?</source>
      <translation>Descartar as alterações deste artigo?</translation>
    </message>
    <message>
      <source>Information</source>
      <extracomment>Caption of the box that refuses an article without a title</extracomment>
      <translation>Informação</translation>
    </message>
    <message>
      <source>Please, enter a task title!</source>
      <translation>Digite um título!</translation>
    </message>
    <message>
      <source>This article was changed outside Penwisp after you opened it. Replace it with your version?</source>
      <translation>Este artigo foi alterado fora do Penwisp depois que você o abriu. Substituí-lo pela sua versão?</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <extracomment>The running word count of the article's body, in the status bar.</extracomment>
      <translation>
        <numerusform>%n palavra</numerusform>
        <numerusform>%n palavras</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>Territory</name>
    <message>
      <source>United States</source>
      <translation>Estados Unidos</translation>
    </message>
    <message>
      <source>United Kingdom</source>
      <translation>Reino Unido</translation>
    </message>
    <message>
      <source>Canada</source>
      <translation>Canadá</translation>
    </message>
    <message>
      <source>Australia</source>
      <translation>Austrália</translation>
    </message>
    <message>
      <source>New Zealand</source>
      <translation>Nova Zelândia</translation>
    </message>
    <message>
      <source>Ireland</source>
      <translation>Irlanda</translation>
    </message>
    <message>
      <source>India</source>
      <translation>Índia</translation>
    </message>
    <message>
      <source>South Africa</source>
      <translation>África do Sul</translation>
    </message>
    <message>
      <source>Germany</source>
      <translation>Alemanha</translation>
    </message>
    <message>
      <source>Austria</source>
      <translation>Áustria</translation>
    </message>
    <message>
      <source>Switzerland</source>
      <translation>Suíça</translation>
    </message>
    <message>
      <source>Belgium</source>
      <translation>Bélgica</translation>
    </message>
    <message>
      <source>Luxembourg</source>
      <translation>Luxemburgo</translation>
    </message>
    <message>
      <source>Liechtenstein</source>
      <translation>Liechtenstein</translation>
    </message>
    <message>
      <source>France</source>
      <translation>França</translation>
    </message>
    <message>
      <source>Monaco</source>
      <translation>Mônaco</translation>
    </message>
    <message>
      <source>Spain</source>
      <translation>Espanha</translation>
    </message>
    <message>
      <source>Mexico</source>
      <translation>México</translation>
    </message>
    <message>
      <source>Argentina</source>
      <translation>Argentina</translation>
    </message>
    <message>
      <source>Bolivia</source>
      <translation>Bolívia</translation>
    </message>
    <message>
      <source>Chile</source>
      <translation>Chile</translation>
    </message>
    <message>
      <source>Colombia</source>
      <translation>Colômbia</translation>
    </message>
    <message>
      <source>Costa Rica</source>
      <translation>Costa Rica</translation>
    </message>
    <message>
      <source>Cuba</source>
      <translation>Cuba</translation>
    </message>
    <message>
      <source>Dominican Republic</source>
      <translation>República Dominicana</translation>
    </message>
    <message>
      <source>Ecuador</source>
      <translation>Equador</translation>
    </message>
    <message>
      <source>Guatemala</source>
      <translation>Guatemala</translation>
    </message>
    <message>
      <source>Honduras</source>
      <translation>Honduras</translation>
    </message>
    <message>
      <source>Nicaragua</source>
      <translation>Nicarágua</translation>
    </message>
    <message>
      <source>Panama</source>
      <translation>Panamá</translation>
    </message>
    <message>
      <source>Peru</source>
      <translation>Peru</translation>
    </message>
    <message>
      <source>Puerto Rico</source>
      <translation>Porto Rico</translation>
    </message>
    <message>
      <source>Paraguay</source>
      <translation>Paraguai</translation>
    </message>
    <message>
      <source>El Salvador</source>
      <translation>El Salvador</translation>
    </message>
    <message>
      <source>Uruguay</source>
      <translation>Uruguai</translation>
    </message>
    <message>
      <source>Venezuela</source>
      <translation>Venezuela</translation>
    </message>
    <message>
      <source>Brazil</source>
      <translation>Brasil</translation>
    </message>
    <message>
      <source>Portugal</source>
      <translation>Portugal</translation>
    </message>
    <message>
      <source>Italy</source>
      <translation>Itália</translation>
    </message>
    <message>
      <source>Netherlands</source>
      <translation>Países Baixos</translation>
    </message>
  </context>
</TS>
