#!/usr/bin/python3
"""Writes the DXF files the import tests read, as other pattern systems write them (AAMA/ASTM
layers, with the DXF writer python3-ezdxf): run it in this folder after changing a piece here.
The tests state the same geometry, so change both together."""
import math

import ezdxf


def piece_texts(block, name, size=None, quantity=None, category=None):
    texts = [f"Piece Name: {name}"]
    if size:
        texts.append(f"Size: {size}")
    if quantity:
        texts.append(f"Quantity: {quantity}")
    if category:
        texts.append(f"Category: {category}")
    for i, text in enumerate(texts):
        block.add_text(text, dxfattribs={"layer": "1", "height": 3, "insert": (10, -10 - 5 * i)})


def boundary(block, corners, curves, vertices, lw=True):
    """A closed boundary on layer 1 with its turn (layer 2) and curve points (layer 3)."""
    if lw:
        block.add_lwpolyline(vertices, close=True, dxfattribs={"layer": "1"})
    else:
        block.add_polyline2d(vertices, close=True, dxfattribs={"layer": "1"})
    for v in vertices:
        layer = "3" if v in curves else "2"
        block.add_point(v, dxfattribs={"layer": layer})


def front(doc):
    """Front, in mm: a 200 x 300 rectangle whose top is a curve through three curve points,
    given counter-clockwise; notches, grain line, internal lines, drill holes, and entities
    the import does not read."""
    block = doc.blocks.new("FRONT")
    top = [(150, 320), (100, 327), (50, 320)]
    vertices = [(0, 0), (200, 0), (200, 300)] + top + [(0, 300)]
    boundary(block, [], top, vertices)
    piece_texts(block, "Front", quantity=2, category="Body")
    block.add_line((100, 0), (100, 5), dxfattribs={"layer": "4"})      # mid bottom edge
    block.add_line((195, 150), (200, 150), dxfattribs={"layer": "4"})  # mid right edge, drawn inwards out
    block.add_line((0, 0), (3, 3), dxfattribs={"layer": "4"})          # at a corner
    block.add_line((0, 150), (5, 150), dxfattribs={"layer": "4"})      # mid left edge, then
    block.add_line((200, 0), (197, 3), dxfattribs={"layer": "4"})      # a corner after it
    block.add_line((100, 50), (100, 250), dxfattribs={"layer": "7"})
    block.add_line((20, 100), (80, 100), dxfattribs={"layer": "8"})
    block.add_lwpolyline([(120, 100), (150, 150), (180, 100)], dxfattribs={"layer": "8"})
    block.add_point((150, 150), dxfattribs={"layer": "3"})
    block.add_point((50, 200), dxfattribs={"layer": "13"})
    block.add_circle((150, 200), 2, dxfattribs={"layer": "13"})
    block.add_arc((100, 100), 10, 0, 90, dxfattribs={"layer": "8"})
    block.add_spline([(10, 10), (20, 30), (40, 10)], dxfattribs={"layer": "8"})
    block.add_line((0, 150), (200, 150), dxfattribs={"layer": "6"})    # a mirror line
    block.add_text("made elsewhere", dxfattribs={"layer": "15", "insert": (20, 20)})
    doc.modelspace().add_blockref("FRONT", (1000, 500))


def front_file():
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 4
    doc.modelspace().add_text("Units: METRIC", dxfattribs={"insert": (0, -50)})
    front(doc)
    doc.saveas("front-mm.dxf")
    doc.saveas("front-mm-binary.dxf", fmt="bin")


def back_file():
    """Back, in inches by the header alone, as an old-style POLYLINE, the block not inserted:
    a 10 x 12 rectangle with a grain line."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 1
    block = doc.blocks.new("BACK")
    vertices = [(0, 0), (0, 12), (10, 12), (10, 0)]
    boundary(block, vertices, [], vertices, lw=False)
    piece_texts(block, "Back")
    block.add_line((5, 2), (5, 10), dxfattribs={"layer": "7"})
    doc.saveas("back-inch.dxf")


def sleeve_outline(scale):
    return [(0, 0), (300 * scale, 0), (250 * scale, 150 * scale), (150 * scale, 220 * scale), (50 * scale, 150 * scale)]


def astm_file():
    """Sleeve in three sizes (ASTM: every size its own block), the sample size named in the
    drawing: the outline scales by 0.9, 1 and 1.1 about the origin."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 4
    doc.modelspace().add_text("Sample Size: M", dxfattribs={"insert": (0, -60)})
    for size, scale in (("S", 0.9), ("M", 1.0), ("L", 1.1)):
        block = doc.blocks.new(f"SLEEVE_{size}")
        vertices = sleeve_outline(scale)
        boundary(block, vertices[:2], vertices[2:], vertices)
        piece_texts(block, "Sleeve", size=size)
        block.add_line((150 * scale, 20 * scale), (150 * scale, 120 * scale), dxfattribs={"layer": "7"})
        doc.modelspace().add_blockref(f"SLEEVE_{size}", (0, 0))
    doc.saveas("sleeve-astm.dxf")


def aama_file():
    """Collar, AAMA-graded: a 100 x 40 rectangle with a rule number at each corner and the
    rule file beside it (sizes S, M, L; M the sample)."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 4
    block = doc.blocks.new("COLLAR")
    vertices = [(0, 0), (0, 40), (100, 40), (100, 0)]
    boundary(block, vertices, [], vertices)
    piece_texts(block, "Collar", size="M")
    for number, v in enumerate(vertices, start=1):
        block.add_text(f"# {number}", dxfattribs={"layer": "1", "insert": v, "height": 2})
    doc.modelspace().add_blockref("COLLAR", (0, 0))
    doc.saveas("collar-aama.dxf")
    with open("collar-aama.rul", "w") as rul:
        rul.write("ASTM/D13Proposal 1 Version: D 6673-01\nUNITS: METRIC\nGRADE RULE TABLE: collar\n"
                  "NUMBER OF SIZES: 3\nSIZE LIST: S M L\nSAMPLE SIZE: M\n"
                  "RULE: DELTA 1\n0,0 0,0 0,0\n"
                  "RULE: DELTA 2\n0,-2 0,0 0,2\n"
                  "RULE: DELTA 3\n-5,-2 0,0 5,2\n"
                  "RULE: DELTA 4\n-5,0 0,0\n5,0\nEND\n")


def bad_blocks_file():
    """One good piece among blocks the import must skip: no boundary, an open boundary, a
    coordinate of 1e308."""
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = 4
    square = [(0, 0), (0, 50), (50, 50), (50, 0)]
    good = doc.blocks.new("GOOD")
    boundary(good, square, [], square)
    nothing = doc.blocks.new("NOBOUNDARY")
    nothing.add_line((0, 0), (0, 10), dxfattribs={"layer": "7"})
    open_block = doc.blocks.new("OPEN")
    open_block.add_lwpolyline(square, dxfattribs={"layer": "1"})
    huge = doc.blocks.new("HUGE")
    huge.add_lwpolyline([(0, 0), (0, 50), (1e308, 50), (50, 0)], close=True, dxfattribs={"layer": "1"})
    for name in ("GOOD", "NOBOUNDARY", "OPEN", "HUGE"):
        doc.modelspace().add_blockref(name, (0, 0))
    doc.saveas("bad-blocks.dxf")
    only_open = ezdxf.new("R2000")
    only_open.blocks.new("OPEN").add_lwpolyline(square, dxfattribs={"layer": "1"})
    only_open.saveas("only-open.dxf")


front_file()
back_file()
astm_file()
aama_file()
bad_blocks_file()
