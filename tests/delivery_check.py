#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads exported articles with readers of their own and lists their paragraphs, one a line,
as "Kind: text", the kind one of Title, Heading 1-6, Paragraph, Bullet, Number, the text with
**bold**, *italic* and [text](address); a "(list)" line starts each list. The same listing for every format, so the files of
one article can be compared with each other and with what was expected.

    delivery_check.py FILE...   .html by html5lib (failing on any element or attribute an
                                article must not have), .md rendered by md4c's own HTML
                                renderer and then read as HTML, .odt by odfpy, .docx by
                                python-docx. A "== FILE" line comes before each listing.
Exits 77 when a reader is not installed."""
import ctypes
import ctypes.util
import re
import sys

try:
    import docx
    import html5lib
    from odf import opendocument, teletype
    from odf.namespaces import TEXTNS, XLINKNS
except ImportError as error:
    print(f"missing reader: {error}", file=sys.stderr)
    sys.exit(77)

ALLOWED = {"html", "head", "meta", "title", "body", "section", "h1", "h2", "h3", "h4", "h5",
           "h6", "p", "ul", "ol", "li", "a", "strong", "em"}
# What md4c's renderer may add to the Markdown file's HTML: the rule before the resource box.
ALLOWED_MARKDOWN = ALLOWED | {"hr"}


def mark(text, bold, italic, href):
    if not text:
        return ""
    if bold and italic:
        text = f"***{text}***"
    elif bold:
        text = f"**{text}**"
    elif italic:
        text = f"*{text}*"
    return f"[{text}]({href})" if href else text


def join_runs(runs):
    """Runs of (text, bold, italic, href), neighbours of one look joined first."""
    merged = []
    for run in runs:
        if merged and merged[-1][1:] == run[1:]:
            merged[-1] = (merged[-1][0] + run[0],) + run[1:]
        else:
            merged.append(run)
    # A link spanning runs of several looks is one link.
    out, i = "", 0
    while i < len(merged):
        href = merged[i][3]
        if not href:
            out += mark(*merged[i])
            i += 1
            continue
        inner = ""
        while i < len(merged) and merged[i][3] == href:
            inner += mark(merged[i][0], merged[i][1], merged[i][2], None)
            i += 1
        out += f"[{inner}]({href})"
    return out


# ---- HTML ----

def html_listing(markup, allowed):
    tree = html5lib.parse(markup, namespaceHTMLElements=False)
    for element in tree.iter():
        tag = element.tag
        if not isinstance(tag, str):
            continue
        if tag not in allowed:
            raise SystemExit(f"element <{tag}> is not allowed")
        for attribute in element.attrib:
            if attribute in ("style", "class") or attribute.startswith("on"):
                raise SystemExit(f"attribute {attribute} on <{tag}> is not allowed")
    lines = []
    body = tree.find("body")
    title_seen = False

    def runs_of(element, bold=False, italic=False, href=None):
        runs = [(element.text or "", bold, italic, href)]
        for child in element:
            b = bold or child.tag == "strong"
            i = italic or child.tag == "em"
            h = child.get("href") if child.tag == "a" else href
            runs += runs_of(child, b, i, h)
            runs.append((child.tail or "", bold, italic, href))
        return [r for r in runs if r[0]]

    def walk(element, list_kind=None):
        nonlocal title_seen
        for child in element:
            tag = child.tag
            if tag in ("section", "body"):
                walk(child)
            elif tag in ("ul", "ol"):
                lines.append("(list)")
                walk(child, "Bullet" if tag == "ul" else "Number")
            elif tag == "li":
                lines.append(f"{list_kind}: {join_runs(runs_of(child))}")
            elif tag == "p":
                lines.append(f"Paragraph: {join_runs(runs_of(child))}")
            elif len(tag) == 2 and tag[0] == "h" and tag[1].isdigit():
                kind = "Title" if tag == "h1" and not title_seen else f"Heading {tag[1]}"
                title_seen = True
                lines.append(f"{kind}: {join_runs(runs_of(child))}")
    walk(body)
    return lines


def markdown_to_html(path):
    library = ctypes.CDLL(ctypes.util.find_library("md4c-html") or "libmd4c-html.so.0")
    callback_type = ctypes.CFUNCTYPE(None, ctypes.POINTER(ctypes.c_char), ctypes.c_uint,
                                     ctypes.c_void_p)
    pieces = []

    def collect(text, size, _):
        pieces.append(ctypes.string_at(text, size))
    callback = callback_type(collect)
    source = open(path, "rb").read()
    # md4c as a web site renders Markdown: raw HTML and indented code on, and bare web
    # addresses as links (MD_FLAG_PERMISSIVEURLAUTOLINKS), which the article's text uses.
    flags = 0x0004
    if library.md_html(source, len(source), callback, None, flags, 0) != 0:
        raise SystemExit("md4c could not read the Markdown")
    return b"".join(pieces).decode("utf-8")


# ---- OpenDocument ----

def odt_listing(path):
    document = opendocument.load(path)
    styles = {}
    for style in document.automaticstyles.childNodes:
        if style.qname[1] != "style":
            continue
        name = style.getAttribute("name")
        bold = italic = False
        for properties in style.childNodes:
            if properties.qname[1] == "text-properties":
                bold = properties.getAttribute("fontweight") == "bold"
                italic = properties.getAttribute("fontstyle") == "italic"
        styles[name] = (bold, italic)
    kinds = {"Title": "Title", "Text_20_body": "Paragraph"}
    kinds.update({f"Heading_20_{n}": f"Heading {n}" for n in range(1, 7)})
    list_styles = {"Bullets": "Bullet", "Numbers": "Number"}
    lines = []

    def runs_of(node, bold=False, italic=False, href=None):
        runs = []
        for child in node.childNodes:
            if child.nodeType == child.TEXT_NODE:
                # OpenDocument collapses white space as HTML does; text:s and text:tab keep it.
                runs.append((re.sub(r"[ \t\n\r]+", " ", str(child.data)), bold, italic, href))
                continue
            name = child.qname
            if name == (TEXTNS, "s"):
                runs.append((" " * int(child.getAttribute("c") or 1), bold, italic, href))
            elif name == (TEXTNS, "tab"):
                runs.append(("\t", bold, italic, href))
            elif name == (TEXTNS, "span"):
                b, i = styles.get(child.getAttribute("stylename"), (False, False))
                runs += runs_of(child, bold or b, italic or i, href)
            elif name == (TEXTNS, "a"):
                runs += runs_of(child, bold, italic, child.getAttrNS(XLINKNS, "href"))
            else:
                runs += runs_of(child, bold, italic, href)
        return [r for r in runs if r[0]]

    def walk(node, list_kind=None):
        for child in node.childNodes:
            if child.nodeType != child.ELEMENT_NODE:
                continue
            name = child.qname
            if name == (TEXTNS, "list"):
                lines.append("(list)")
                walk(child, list_styles[child.getAttribute("stylename")])
            elif name in ((TEXTNS, "p"), (TEXTNS, "h")):
                style = child.getAttribute("stylename")
                kind = list_kind or kinds.get(style, f"style {style}")
                lines.append(f"{kind}: {join_runs(runs_of(child))}")
            else:
                walk(child, list_kind)
    walk(document.text)
    return lines


# ---- Word ----

def docx_listing(path):
    document = docx.Document(path)
    w = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
    r = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
    numbering = document.part.numbering_part.element
    formats = {}
    for abstract in numbering.findall(f"{w}abstractNum"):
        level = abstract.find(f"{w}lvl/{w}numFmt")
        formats[abstract.get(f"{w}abstractNumId")] = level.get(f"{w}val")
    numbers = {num.get(f"{w}numId"): formats[num.find(f"{w}abstractNumId").get(f"{w}val")]
               for num in numbering.findall(f"{w}num")}
    kinds = {"Title": "Title", "Normal": "Paragraph"}
    kinds.update({f"Heading {n}": f"Heading {n}" for n in range(1, 7)})
    lines = []
    previous_list = None
    for paragraph in document.paragraphs:
        style = paragraph.style.name
        kind = kinds.get(style, f"style {style}")
        num = paragraph._p.find(f"{w}pPr/{w}numPr/{w}numId")
        if num is not None:
            if style != "List Paragraph":
                raise SystemExit(f"a list item in style {style}")
            kind = "Bullet" if numbers[num.get(f"{w}val")] == "bullet" else "Number"
        # Word has no list element: a list starts where the numbering changes.
        this_list = None if num is None else num.get(f"{w}val")
        if this_list is not None and this_list != previous_list:
            lines.append("(list)")
        previous_list = this_list
        runs = []
        for element in paragraph._p:
            href = None
            run_elements = [element]
            if element.tag == f"{w}hyperlink":
                href = document.part.rels[element.get(f"{r}id")].target_ref
                run_elements = element.findall(f"{w}r")
            elif element.tag != f"{w}r":
                continue
            for run in run_elements:
                properties = run.find(f"{w}rPr")
                bold = properties is not None and properties.find(f"{w}b") is not None
                italic = properties is not None and properties.find(f"{w}i") is not None
                for piece in run:
                    if piece.tag == f"{w}t":
                        runs.append((piece.text or "", bold, italic, href))
                    elif piece.tag == f"{w}tab":
                        runs.append(("\t", bold, italic, href))
        lines.append(f"{kind}: {join_runs([x for x in runs if x[0]])}")
    return lines


def main():
    for path in sys.argv[1:]:
        if path.endswith(".html"):
            lines = html_listing(open(path, "rb").read().decode("utf-8"), ALLOWED)
        elif path.endswith(".md"):
            lines = html_listing(markdown_to_html(path), ALLOWED_MARKDOWN)
        elif path.endswith(".odt"):
            lines = odt_listing(path)
        elif path.endswith(".docx"):
            lines = docx_listing(path)
        else:
            raise SystemExit(f"no reader for {path}")
        print(f"== {path}")
        for line in lines:
            print(line)


main()
