#!/usr/bin/python3
"""The first page of a PDF file read with pdfminer, which also reads the
Type 3 fonts a CUPS printer writes (even where it cannot name their glyphs).

  pdf_first_glyph.py FILE   "WIDTH HEIGHT" of the page as shown, then
                            "LEFT TOP", the origin of the page's first glyph
                            (of the top line, the leftmost) on its baseline:
                            all in millimetres from the sheet's top-left corner
"""
import sys

from pdfminer.high_level import extract_pages
from pdfminer.layout import LTChar

MM_PER_POINT = 25.4 / 72


def characters(item):
    if isinstance(item, LTChar):
        yield item
    elif hasattr(item, "__iter__"):
        for child in item:
            yield from characters(child)


def main():
    page = next(iter(extract_pages(sys.argv[1], maxpages=1)))
    print("%.2f %.2f" % (page.width * MM_PER_POINT, page.height * MM_PER_POINT))
    origins = [(page.bbox[3] - c.matrix[5], c.matrix[4] - page.bbox[0])
               for c in characters(page) if not c.get_text().isspace()]
    if origins:
        top, left = min(origins, key=lambda o: (round(o[0], 1), o[1]))
        print("%.2f %.2f" % (left * MM_PER_POINT, top * MM_PER_POINT))


main()
