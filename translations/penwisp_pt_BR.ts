<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
  <context>
    <name>ArticleDelivery</name>
    <message>
      <source>Export Article</source>
      <extracomment>Caption of the dialog that exports the selected article to a file</extracomment>
      <translation>Exportar artigo</translation>
    </message>
    <message>
      <source>The list shows no article to export.</source>
      <translation>A lista não mostra nenhum artigo para exportar.</translation>
    </message>
    <message>
      <source>Export Shown Articles</source>
      <extracomment>Caption of the dialog that picks the folder the shown articles are exported to</extracomment>
      <translation>Exportar os artigos exibidos</translation>
    </message>
    <message>
      <source>Replace</source>
      <extracomment>Replaces the existing files with the exported articles</extracomment>
      <translation>Substituir</translation>
    </message>
    <message>
      <source>Keep Both</source>
      <extracomment>Exports under new names, " (2)" and so on, leaving the existing files as they are</extracomment>
      <translation>Manter ambos</translation>
    </message>
    <message>
      <source>Exporting the articles…</source>
      <translation>Exportando os artigos…</translation>
    </message>
    <message>
      <source>Cancel</source>
      <extracomment>The button that stops exporting articles; the files not yet whole are dropped</extracomment>
      <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
      <source>The export was cancelled; %Ln files had been exported.</source>
      <translation>
        <numerusform>A exportação foi cancelada; %Ln arquivo já tinha sido exportado.</numerusform>
        <numerusform>A exportação foi cancelada; %Ln arquivos já tinham sido exportados.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ArticleFormats</name>
    <message>
      <source>Web Page</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Página da web</translation>
    </message>
    <message>
      <source>Markdown</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Markdown</translation>
    </message>
    <message>
      <source>OpenDocument Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Texto OpenDocument</translation>
    </message>
    <message>
      <source>Word Document</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Documento do Word</translation>
    </message>
    <message>
      <source>Plain Text</source>
      <extracomment>A kind of file an article is exported as, in the file dialog's list of types</extracomment>
      <translation>Texto simples</translation>
    </message>
  </context>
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
    <name>Checklist</name>
    <message>
      <source>Subheading distribution</source>
      <translation>Distribuição dos subtítulos</translation>
    </message>
    <message>
      <source>Paragraph length</source>
      <translation>Tamanho dos parágrafos</translation>
    </message>
    <message>
      <source>Sentence length</source>
      <translation>Tamanho das frases</translation>
    </message>
    <message>
      <source>Consecutive sentences</source>
      <translation>Frases consecutivas</translation>
    </message>
    <message>
      <source>Passive voice</source>
      <translation>Voz passiva</translation>
    </message>
    <message>
      <source>Transition words</source>
      <translation>Palavras de transição</translation>
    </message>
    <message>
      <source>Flesch Reading Ease</source>
      <translation>Facilidade de leitura de Flesch</translation>
    </message>
    <message>
      <source>Enough text</source>
      <extracomment>A checklist row: whether the text is long enough to be checked at all</extracomment>
      <translation>Texto suficiente</translation>
    </message>
    <message>
      <source>Keyphrase length</source>
      <translation>Tamanho da frase-chave</translation>
    </message>
    <message>
      <source>Keyphrase density</source>
      <translation>Densidade da frase-chave</translation>
    </message>
    <message>
      <source>Keyphrase in introduction</source>
      <translation>Frase-chave na introdução</translation>
    </message>
    <message>
      <source>Keyphrase in title</source>
      <translation>Frase-chave no título</translation>
    </message>
    <message>
      <source>Title length</source>
      <translation>Tamanho do título</translation>
    </message>
    <message>
      <source>Text length</source>
      <translation>Tamanho do texto</translation>
    </message>
    <message>
      <source>Keyphrase in subheadings</source>
      <translation>Frase-chave nos subtítulos</translation>
    </message>
    <message>
      <source>Good</source>
      <extracomment>A checklist row's light as a word: nothing to change</extracomment>
      <translation>Bom</translation>
    </message>
    <message>
      <source>Improve</source>
      <extracomment>A checklist row's light as a word: worth changing</extracomment>
      <translation>A melhorar</translation>
    </message>
    <message>
      <source>Problem</source>
      <extracomment>A checklist row's light as a word: needs changing</extracomment>
      <translation>Problema</translation>
    </message>
    <message>
      <source>Not checked</source>
      <extracomment>A checklist row's light as a word: the check does not apply to this text</extracomment>
      <translation>Não verificado</translation>
    </message>
    <message>
      <source>Not available for this language</source>
      <translation>Não disponível para este idioma</translation>
    </message>
    <message numerus="yes">
      <source>%n words</source>
      <translation>
        <numerusform>%n palavra</numerusform>
        <numerusform>%n palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>The density is judged from 100 words on.</source>
      <translation>A densidade é avaliada a partir de 100 palavras.</translation>
    </message>
    <message>
      <source>Keyphrase density %1 %</source>
      <extracomment>%1 is the keyphrase's share of the words, in percent</extracomment>
      <translation>Densidade da frase-chave %1%</translation>
    </message>
    <message numerus="yes">
      <source>found %n times; for %1 words, %2 to %3 is good</source>
      <translation>
        <numerusform>encontrada %n vez; para %1 palavras, de %2 a %3 é bom</numerusform>
        <numerusform>encontrada %n vezes; para %1 palavras, de %2 a %3 é bom</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>found %n times; this text is too short for the phrase to be judged well</source>
      <translation>
        <numerusform>encontrada %n vez; o texto é curto demais para avaliar bem a frase</numerusform>
        <numerusform>encontrada %n vezes; o texto é curto demais para avaliar bem a frase</numerusform>
      </translation>
    </message>
    <message>
      <source>Use the keyphrase more often: %1.</source>
      <translation>Use a frase-chave com mais frequência: %1.</translation>
    </message>
    <message>
      <source>Well used: %1.</source>
      <translation>Bem usada: %1.</translation>
    </message>
    <message>
      <source>Use the keyphrase a little less: %1.</source>
      <translation>Use a frase-chave um pouco menos: %1.</translation>
    </message>
    <message>
      <source>The keyphrase is used so often it reads as stuffing: %1.</source>
      <translation>A frase-chave é usada tantas vezes que parece excesso: %1.</translation>
    </message>
    <message>
      <source>Not enough text to check</source>
      <translation>Não há texto suficiente para verificar</translation>
    </message>
    <message numerus="yes">
      <source>No subheadings in %n words</source>
      <translation>
        <numerusform>Nenhum subtítulo em %n palavra</numerusform>
        <numerusform>Nenhum subtítulo em %n palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>Break the text up with subheadings: a line starting with ## and a blank.</source>
      <translation>Divida o texto com subtítulos: uma linha que comece com ## e um espaço.</translation>
    </message>
    <message>
      <source>No subheadings needed</source>
      <translation>Não são necessários subtítulos</translation>
    </message>
    <message>
      <source>The text is short enough to go without subheadings.</source>
      <translation>O texto é curto o bastante para dispensar subtítulos.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sections are longer than 300 words</source>
      <extracomment>%1 sections of the %n the subheadings make have more than 300 words</extracomment>
      <translation>
        <numerusform>%1 de %n seção com mais de 300 palavras</numerusform>
        <numerusform>%1 de %n seções com mais de 300 palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings are well spread.</source>
      <translation>Os subtítulos estão bem distribuídos.</translation>
    </message>
    <message numerus="yes">
      <source>Add a subheading to each section of more than 300 words (the longest has %n).</source>
      <translation>
        <numerusform>Adicione um subtítulo a cada seção de mais de 300 palavras (a mais longa tem %n).</numerusform>
        <numerusform>Adicione um subtítulo a cada seção de mais de 300 palavras (a mais longa tem %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n paragraphs are longer than 150 words</source>
      <extracomment>%1 of the text's %n paragraphs have more than 150 words</extracomment>
      <translation>
        <numerusform>%1 de %n parágrafo com mais de 150 palavras</numerusform>
        <numerusform>%1 de %n parágrafos com mais de 150 palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>The paragraphs are short enough.</source>
      <translation>Os parágrafos são curtos o bastante.</translation>
    </message>
    <message numerus="yes">
      <source>Split the paragraphs of more than 150 words (the longest has %n).</source>
      <translation>
        <numerusform>Divida os parágrafos de mais de 150 palavras (o mais longo tem %n).</numerusform>
        <numerusform>Divida os parágrafos de mais de 150 palavras (o mais longo tem %n).</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are longer than 20 words</source>
      <extracomment>%1 of the text's %n sentences have more than 20 words</extracomment>
      <translation>
        <numerusform>%1 de %n frase com mais de 20 palavras</numerusform>
        <numerusform>%1 de %n frases com mais de 20 palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are short enough.</source>
      <translation>As frases são curtas o bastante.</translation>
    </message>
    <message>
      <source>Shorten or split sentences: no more than a quarter should pass 20 words.</source>
      <translation>Encurte ou divida frases: no máximo um quarto deve passar de 20 palavras.</translation>
    </message>
    <message numerus="yes">
      <source>%n sentences in a row start with “%1”</source>
      <extracomment>%n sentences one after the other open with the word %1</extracomment>
      <translation>
        <numerusform>%n frase seguida começa com “%1”</numerusform>
        <numerusform>%n frases seguidas começam com “%1”</numerusform>
      </translation>
    </message>
    <message>
      <source>Vary how the sentences open: no three in a row should start with the same word.</source>
      <translation>Varie o início das frases: três seguidas não devem começar com a mesma palavra.</translation>
    </message>
    <message>
      <source>No three sentences in a row start alike</source>
      <translation>Não há três frases seguidas que comecem igual</translation>
    </message>
    <message>
      <source>The sentences open with enough variety.</source>
      <translation>As frases começam com variedade suficiente.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences are in the passive voice</source>
      <extracomment>%1 of the text's %n sentences hold a passive construction</extracomment>
      <translation>
        <numerusform>%1 de %n frase na voz passiva</numerusform>
        <numerusform>%1 de %n frases na voz passiva</numerusform>
      </translation>
    </message>
    <message>
      <source>Most sentences say who does what.</source>
      <translation>A maioria das frases diz quem faz o quê.</translation>
    </message>
    <message>
      <source>Rewrite some passive sentences to say who does what: no more than one in ten.</source>
      <translation>Reescreva algumas frases passivas para dizer quem faz o quê: no máximo uma em cada dez.</translation>
    </message>
    <message>
      <source>Transition words are judged from 200 words on.</source>
      <translation>As palavras de transição são avaliadas a partir de 200 palavras.</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n sentences hold a transition word</source>
      <extracomment>%1 of the text's %n sentences hold a linking word such as however</extracomment>
      <translation>
        <numerusform>%1 de %n frase com palavra de transição</numerusform>
        <numerusform>%1 de %n frases com palavra de transição</numerusform>
      </translation>
    </message>
    <message>
      <source>The sentences are well linked.</source>
      <translation>As frases estão bem ligadas.</translation>
    </message>
    <message>
      <source>Link more sentences with words such as “however”, “so” or “for example”: at least three in ten.</source>
      <translation>Ligue mais frases com palavras como “no entanto”, “por isso” ou “por exemplo”: pelo menos três em cada dez.</translation>
    </message>
    <message>
      <source>Flesch Reading Ease %1</source>
      <translation>Facilidade de leitura de Flesch %1</translation>
    </message>
    <message>
      <source>The text is easy enough to read.</source>
      <translation>O texto é fácil o bastante de ler.</translation>
    </message>
    <message>
      <source>Make the text easier to read: shorter sentences and shorter words.</source>
      <translation>Deixe o texto mais fácil de ler: frases e palavras mais curtas.</translation>
    </message>
    <message numerus="yes">
      <source>%n characters</source>
      <translation>
        <numerusform>%n caractere</numerusform>
        <numerusform>%n caracteres</numerusform>
      </translation>
    </message>
    <message>
      <source>There is text to check.</source>
      <translation>Há texto para verificar.</translation>
    </message>
    <message>
      <source>Write at least 50 characters: until then the other checks wait.</source>
      <translation>Escreva pelo menos 50 caracteres: até lá as outras verificações esperam.</translation>
    </message>
    <message>
      <source>No focus keyphrase</source>
      <translation>Nenhuma frase-chave principal</translation>
    </message>
    <message>
      <source>Put the phrase the article should be found for first in Keyword/Phrases.</source>
      <translation>Escreva primeiro em Palavras-chave/frases a frase pela qual o artigo deve ser encontrado.</translation>
    </message>
    <message numerus="yes">
      <source>Content words in the keyphrase: %n</source>
      <extracomment>Words of the focus keyphrase that carry meaning (not the, of, for …)</extracomment>
      <translation>
        <numerusform>Palavras com conteúdo na frase-chave: %n</numerusform>
        <numerusform>Palavras com conteúdo na frase-chave: %n</numerusform>
      </translation>
    </message>
    <message>
      <source>A keyphrase of this length is easy to aim for.</source>
      <translation>Uma frase-chave deste tamanho é fácil de trabalhar.</translation>
    </message>
    <message>
      <source>Shorten the keyphrase to at most four words that carry meaning.</source>
      <translation>Encurte a frase-chave para no máximo quatro palavras com conteúdo.</translation>
    </message>
    <message>
      <source>The keyphrase is in the first paragraph</source>
      <translation>A frase-chave está no primeiro parágrafo</translation>
    </message>
    <message>
      <source>The opening says at once what the text is about.</source>
      <translation>A abertura diz logo do que o texto trata.</translation>
    </message>
    <message>
      <source>The keyphrase's words are spread over the first paragraph</source>
      <translation>As palavras da frase-chave estão espalhadas pelo primeiro parágrafo</translation>
    </message>
    <message>
      <source>Bring the keyphrase's words together in one sentence of the first paragraph.</source>
      <translation>Reúna as palavras da frase-chave em uma só frase do primeiro parágrafo.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the first paragraph</source>
      <translation>A frase-chave não está no primeiro parágrafo</translation>
    </message>
    <message>
      <source>Use the keyphrase in the first paragraph, in one sentence.</source>
      <translation>Use a frase-chave no primeiro parágrafo, em uma só frase.</translation>
    </message>
    <message>
      <source>The title starts with the keyphrase</source>
      <translation>O título começa com a frase-chave</translation>
    </message>
    <message>
      <source>The title says first what the text is about.</source>
      <translation>O título diz primeiro do que o texto trata.</translation>
    </message>
    <message>
      <source>The keyphrase is in the title</source>
      <translation>A frase-chave está no título</translation>
    </message>
    <message>
      <source>Move the keyphrase to the start of the title.</source>
      <translation>Leve a frase-chave para o início do título.</translation>
    </message>
    <message>
      <source>The keyphrase's words are in the title</source>
      <translation>As palavras da frase-chave estão no título</translation>
    </message>
    <message>
      <source>Use the keyphrase as it is, at the start of the title.</source>
      <translation>Use a frase-chave como está, no início do título.</translation>
    </message>
    <message>
      <source>The keyphrase is not in the title</source>
      <translation>A frase-chave não está no título</translation>
    </message>
    <message>
      <source>Put the keyphrase at the start of the title.</source>
      <translation>Coloque a frase-chave no início do título.</translation>
    </message>
    <message>
      <source>No title</source>
      <translation>Sem título</translation>
    </message>
    <message>
      <source>Give the article a title of 40 to 60 characters.</source>
      <translation>Dê ao artigo um título de 40 a 60 caracteres.</translation>
    </message>
    <message numerus="yes">
      <source>The title has %n characters</source>
      <translation>
        <numerusform>O título tem %n caractere</numerusform>
        <numerusform>O título tem %n caracteres</numerusform>
      </translation>
    </message>
    <message>
      <source>Lengthen the title to 40 to 60 characters to use the space a search result gives it.</source>
      <translation>Aumente o título para 40 a 60 caracteres e aproveite o espaço que um resultado de pesquisa lhe dá.</translation>
    </message>
    <message>
      <source>The title fits a search result.</source>
      <translation>O título cabe em um resultado de pesquisa.</translation>
    </message>
    <message>
      <source>Shorten the title to at most 60 characters, or a search result cuts it.</source>
      <translation>Encurte o título para no máximo 60 caracteres, ou um resultado de pesquisa o cortará.</translation>
    </message>
    <message>
      <source>The text is long enough.</source>
      <translation>O texto é longo o bastante.</translation>
    </message>
    <message>
      <source>Write at least 300 words.</source>
      <translation>Escreva pelo menos 300 palavras.</translation>
    </message>
    <message>
      <source>No subheadings</source>
      <translation>Nenhum subtítulo</translation>
    </message>
    <message numerus="yes">
      <source>%1 of %n subheadings hold the keyphrase</source>
      <extracomment>%1 of the text's %n subheadings hold every content word of the focus keyphrase</extracomment>
      <translation>
        <numerusform>%1 de %n subtítulo com a frase-chave</numerusform>
        <numerusform>%1 de %n subtítulos com a frase-chave</numerusform>
      </translation>
    </message>
    <message>
      <source>The subheadings keep to the topic.</source>
      <translation>Os subtítulos se mantêm no tema.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in more subheadings: three in ten or more.</source>
      <translation>Use as palavras da frase-chave em mais subtítulos: três em cada dez ou mais.</translation>
    </message>
    <message>
      <source>Use the keyphrase's words in fewer subheadings: no more than three in four.</source>
      <translation>Use as palavras da frase-chave em menos subtítulos: no máximo três em cada quatro.</translation>
    </message>
    <message>
      <source>Judged once there is more text.</source>
      <translation>Avaliado quando houver mais texto.</translation>
    </message>
    <message>
      <source>Similar articles</source>
      <translation>Artigos semelhantes</translation>
    </message>
    <message>
      <source>Keyphrase used before</source>
      <translation>Frase-chave já usada</translation>
    </message>
    <message>
      <source>Not compared with other articles</source>
      <translation>Não comparado com outros artigos</translation>
    </message>
    <message>
      <source>“%1” %2 %</source>
      <extracomment>An article and how much of the body it repeats, e.g. “Title” 34 %</extracomment>
      <translation>“%1” %2%</translation>
    </message>
    <message>
      <source>“%1”</source>
      <translation>“%1”</translation>
    </message>
    <message numerus="yes">
      <source>%n more</source>
      <extracomment>After the named articles: how many more there are</extracomment>
      <translation>
        <numerusform>mais %n</numerusform>
        <numerusform>mais %n</numerusform>
      </translation>
    </message>
    <message>
      <source>Under 10 % in common with every other article</source>
      <translation>Menos de 10% em comum com cada um dos outros artigos</translation>
    </message>
    <message>
      <source>The text is your own.</source>
      <translation>O texto é original.</translation>
    </message>
    <message>
      <source>Repeated from %1</source>
      <extracomment>%1 names the most similar articles and how much of this body each repeats</extracomment>
      <translation>Coincide com %1</translation>
    </message>
    <message>
      <source>Rewrite the repeated passages: search engines count it as duplicate content.</source>
      <translation>Reescreva os trechos repetidos: os mecanismos de busca os consideram conteúdo duplicado.</translation>
    </message>
    <message>
      <source>Rewrite some of the repeated passages.</source>
      <translation>Reescreva alguns dos trechos repetidos.</translation>
    </message>
    <message>
      <source>No other article has this focus keyphrase</source>
      <translation>Nenhum outro artigo tem esta frase-chave principal</translation>
    </message>
    <message>
      <source>Also the focus of %1</source>
      <extracomment>%1 names the other articles with the same focus keyphrase</extracomment>
      <translation>Também é a frase-chave principal de %1</translation>
    </message>
    <message>
      <source>Choose another focus keyphrase: two articles on one phrase compete with each other.</source>
      <translation>Escolha outra frase-chave principal: dois artigos com a mesma frase competem entre si.</translation>
    </message>
  </context>
  <context>
    <name>DensityBand</name>
    <message>
      <source>low</source>
      <extracomment>A keyword phrase's density band: used too rarely for the length of the body</extracomment>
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
      <extracomment>A keyword phrase's density band: used so often it reads as keyword stuffing</extracomment>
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
      <extracomment>The checklist's group of readability checks</extracomment>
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
      <extracomment>The keyword panel: %1 of the %n phrases are as dense as they should be</extracomment>
      <translation>
        <numerusform>Palavras-chave: %1 de %n na faixa</numerusform>
        <numerusform>Palavras-chave: %1 de %n na faixa</numerusform>
      </translation>
    </message>
    <message>
      <source>Flesch %1 · LIX %2</source>
      <extracomment>Two readability scores, Flesch Reading Ease (as the language adapts it) and LIX</extracomment>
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
    <message>
      <source>%1: %2. %3</source>
      <extracomment>How a screen reader reads a checklist row: the check, its light and figure</extracomment>
      <translation>%1: %2. %3</translation>
    </message>
    <message>
      <source>%1: %2. %3. %4</source>
      <extracomment>How a screen reader reads a checklist row: the check, its light, its figure and its advice</extracomment>
      <translation>%1: %2. %3. %4</translation>
    </message>
    <message>
      <source>Checklist</source>
      <translation>Lista de verificação</translation>
    </message>
    <message>
      <source>Light</source>
      <extracomment>The checklist's column of each check's light: Good, Improve, Problem</extracomment>
      <translation>Avaliação</translation>
    </message>
    <message>
      <source>Check</source>
      <extracomment>The checklist's column of the checks' names</extracomment>
      <translation>Verificação</translation>
    </message>
    <message>
      <source>What to do</source>
      <extracomment>The checklist's column of each check's figure and advice</extracomment>
      <translation>O que fazer</translation>
    </message>
    <message>
      <source>SEO</source>
      <extracomment>The checklist's group of search engine checks</extracomment>
      <translation>SEO</translation>
    </message>
    <message numerus="yes">
      <source>%1 · %n to improve</source>
      <extracomment>The readability panel: its scores, then how many readability checks need work</extracomment>
      <translation>
        <numerusform>%1 · %n a melhorar</numerusform>
        <numerusform>%1 · %n a melhorar</numerusform>
      </translation>
    </message>
    <message>
      <source>%1 · all good</source>
      <extracomment>The readability panel: its scores, every readability check passed</extracomment>
      <translation>%1 · tudo certo</translation>
    </message>
  </context>
  <context>
    <name>ExportOutcome</name>
    <message numerus="yes">
      <source>Exported %Ln articles to “%1”.</source>
      <translation>
        <numerusform>%Ln artigo exportado para “%1”.</numerusform>
        <numerusform>%Ln artigos exportados para “%1”.</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%Ln articles could not be read and were left out:</source>
      <translation>
        <numerusform>%Ln artigo não pôde ser lido e foi deixado de fora:</numerusform>
        <numerusform>%Ln artigos não puderam ser lidos e foram deixados de fora:</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>ExportPlan</name>
    <message>
      <source>Article</source>
      <extracomment>The file name of an exported article whose title gives none</extracomment>
      <translation>Artigo</translation>
    </message>
    <message numerus="yes">
      <source>%Ln of the files to export already exist in “%1”. Replace them?</source>
      <translation>
        <numerusform>%Ln dos arquivos a exportar já existe em “%1”. Substituí-lo?</numerusform>
        <numerusform>%Ln dos arquivos a exportar já existem em “%1”. Substituí-los?</numerusform>
      </translation>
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
    <message>
      <source>Cannot make the document: %1</source>
      <extracomment>%1 is the reason given by the zip library, in English</extracomment>
      <translation>Não é possível criar o documento: %1</translation>
    </message>
    <message numerus="yes">
      <source>The %Ln files exported before it are kept.</source>
      <extracomment>After the error of a file that could not be exported</extracomment>
      <translation>
        <numerusform>%Ln arquivo exportado antes deste é mantido.</numerusform>
        <numerusform>Os %Ln arquivos exportados antes deste são mantidos.</numerusform>
      </translation>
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
    <message numerus="yes">
      <source>%1 of %2 (%3 in titles)</source>
      <extracomment>How many articles the search leaves, of how many there are, and how many of them hold every word in their title, niche or keywords (the rest in their text).</extracomment>
      <translation>
        <numerusform>%1 de %2 (%3 no título)</numerusform>
        <numerusform>%1 de %2 (%3 nos títulos)</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%1 · %2 completed hidden</source>
      <extracomment>%1 is the count above; %2 how many completed articles also match but are hidden.</extracomment>
      <translation>
        <numerusform>%1 · %2 concluído oculto</numerusform>
        <numerusform>%1 · %2 concluídos ocultos</numerusform>
      </translation>
    </message>
    <message>
      <source>Clear search</source>
      <translation>Limpar a pesquisa</translation>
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
    <message>
      <source>E&amp;xport Article…</source>
      <translation>Ex&amp;portar artigo…</translation>
    </message>
    <message>
      <source>Export &amp;Shown Articles…</source>
      <translation>Exportar os artigos exi&amp;bidos…</translation>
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
    <message>
      <source>Copy Article as HTML</source>
      <translation>Copiar o artigo como HTML</translation>
    </message>
    <message>
      <source>Copy Article as Markdown</source>
      <translation>Copiar o artigo como Markdown</translation>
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
  <context>
    <name>penwisp-check</name>
    <message numerus="yes">
      <source>%1: %n words</source>
      <translation>
        <numerusform>%1: %n palavra</numerusform>
        <numerusform>%1: %n palavras</numerusform>
      </translation>
    </message>
    <message>
      <source>SEO</source>
      <translation>SEO</translation>
    </message>
    <message>
      <source>Readability</source>
      <translation>Legibilidade</translation>
    </message>
    <message>
      <source>Runs the writing checklist (SEO and readability) over article bodies.</source>
      <translation>Aplica a lista de verificação de escrita (SEO e legibilidade) aos corpos dos artigos.</translation>
    </message>
    <message>
      <source>The article's title.</source>
      <translation>O título do artigo.</translation>
    </message>
    <message>
      <source>title</source>
      <translation>título</translation>
    </message>
    <message>
      <source>The keyword phrases; the first is the focus.</source>
      <translation>As frases-chave; a primeira é a principal.</translation>
    </message>
    <message>
      <source>phrases</source>
      <translation>frases</translation>
    </message>
    <message>
      <source>The text's language (default: en).</source>
      <translation>O idioma do texto (padrão: en).</translation>
    </message>
    <message>
      <source>code</source>
      <translation>código</translation>
    </message>
    <message>
      <source>One JSON object per file.</source>
      <translation>Um objeto JSON por arquivo.</translation>
    </message>
    <message>
      <source>Text files to check.</source>
      <translation>Arquivos de texto para verificar.</translation>
    </message>
    <message>
      <source>No file to check.</source>
      <translation>Nenhum arquivo para verificar.</translation>
    </message>
    <message>
      <source>A program folder (holding Articles) whose articles the bodies are compared with.</source>
      <translation>Uma pasta do programa (com a pasta Articles) cujos artigos são comparados com os textos.</translation>
    </message>
    <message>
      <source>folder</source>
      <translation>pasta</translation>
    </message>
    <message>
      <source>No Articles folder in %1</source>
      <translation>Nenhuma pasta Articles em %1</translation>
    </message>
  </context>
</TS>
