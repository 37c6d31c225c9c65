#!/usr/bin/env python3
"""Every script case through `tarn run` on both layers, compared case by case.

The cases are the script rows the native tests run (written out by them with
TARN_CASE_DIR), the examples of the docs, and examples/*.rvo with their events
files. Each runs with --layer headless and --layer win32 (tarn.exe under Wine,
on the display and prefix of the environment), saving its window's picture
and state. Compared: standard output, exit status, every field of the window
state, and the picture: outside the controls (drawing, text, images) pixel for
pixel, inside them (the control faces) within FACE_TOLERANCE of their pixels.

A difference must be named in the differences file (tests/wine/layer_differences.txt):
a field that truly differs by system, or one still to be mended, with why.
Any other difference fails the run. Prints, per field, how many cases agree,
and each case's time on each layer (--report writes them as a table).

Fields that differ by system are left out where they are read: the style of
the real top-level window is read without WS_CLIPSIBLINGS, which Windows adds
to every top-level window and the headless layer does not model
(win32_window_state.cpp).
"""
import argparse
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import time

# The share of a picture's control pixels that may differ. The headless
# layer paints the faces, frames, scroll bars and boxes of the real one
# pixel for pixel (tests/reference/control_faces.png); what is left is text,
# whose glyphs FreeType and Wine draw each their own way, and the list
# view's header and rows.
FACE_TOLERANCE = 0.15


def read_png(path):
    """(width, height, rows of RGB bytes) of a PNG, decoded by ImageMagick."""
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(path + ': not a PNG')
    width, height = struct.unpack('>II', head[16:24])
    rgb = subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], capture_output=True, check=True).stdout
    stride = width * 3
    return width, height, [rgb[y * stride:(y + 1) * stride] for y in range(height)]


def doc_examples(docs, into):
    """The ```basic blocks of the docs, each with the ```events block after it."""
    cases = []
    for doc in docs:
        name = os.path.splitext(os.path.basename(doc))[0]
        lines = open(doc, encoding='utf-8').read().split('\n')
        i = 0
        while i < len(lines):
            if lines[i] != '```basic':
                i += 1
                continue
            body, i = [], i + 1
            while i < len(lines) and not lines[i].startswith('```'):
                body.append(lines[i])
                i += 1
            i += 1
            events = None
            j = i
            while j < len(lines) and lines[j].strip() == '':
                j += 1
            if j < len(lines) and lines[j] == '```events':
                events, j = [], j + 1
                while j < len(lines) and not lines[j].startswith('```'):
                    events.append(lines[j])
                    j += 1
                i = j + 1
            # Named by its text, which moves less than its line does; the
            # same example twice is one case.
            text = '\n'.join(body) + ('\0' + '\n'.join(events) if events is not None else '')
            base = os.path.join(into, 'doc-%s-%s' % (name, hashlib.sha1(text.encode()).hexdigest()[:8]))
            if base + '.rvo' in cases:
                continue
            with open(base + '.rvo', 'w', newline='') as f:
                f.write('\r\n'.join(body) + '\r\n')
            if events is not None:
                with open(base + '.events', 'w') as f:
                    f.write('\n'.join(events) + '\n')
            cases.append(base + '.rvo')
    return cases


def run_case(tarn, script, layer, out, timeout):
    """One case on one layer, in a directory of its own: the files a script
    writes cannot meet those of another run."""
    name = os.path.splitext(os.path.basename(script))[0]
    here = os.path.join(out, layer, name)
    shutil.rmtree(here, ignore_errors=True)
    os.makedirs(here)
    shutil.copy(script, here)
    events = os.path.splitext(script)[0] + '.events'
    command = [tarn, 'run', '--layer', layer, '--screenshot', 'window.png', '--window-state', 'window.json',
               '--timeout', str(timeout)]
    if os.path.exists(events):
        shutil.copy(events, here)
        command += ['--events', os.path.basename(events)]
    command += ['--', os.path.basename(script)]
    base = os.path.join(here, 'window')
    started = time.monotonic()
    try:
        done = subprocess.run(command, cwd=here, capture_output=True,
                              timeout=timeout * 3 + 30)
        status, stdout, stderr = done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired:
        status, stdout, stderr = 'hung', b'', b''
    took = time.monotonic() - started
    with open(os.path.join(here, 'stderr.txt'), 'wb') as f:
        f.write(stderr)
    state = None
    if os.path.exists(base + '.json'):
        with open(base + '.json', encoding='utf-8', errors='replace') as f:
            state = json.load(f)
    picture = read_png(base + '.png') if os.path.exists(base + '.png') else None
    return {'status': status, 'stdout': stdout, 'stderr': stderr, 'state': state, 'picture': picture, 'time': took}


def flatten(value, path, out):
    """Leaves of a window state by field: controls by id, menus by position."""
    if isinstance(value, dict):
        for k, v in value.items():
            flatten(v, path + '.' + k if path else k, out)
    elif isinstance(value, list) and path == 'controls':
        for c in value:
            flatten(c, 'controls[%s]' % c.get('id'), out)
    else:
        out[path] = value


def field_of(path):
    """The field a leaf belongs to, without the control's id."""
    return re.sub(r'\[[^\]]*\]', '[]', path)


def control_boxes(state):
    boxes = []
    for c in (state or {}).get('controls', []):
        if c.get('visible'):
            boxes.append((c['x'], c['y'], c['x'] + c['width'], c['y'] + c['height']))
    return boxes


def compare_pictures(a, b, state):
    """Differences of two pictures: drawing pixel for pixel, faces within the tolerance."""
    if a is None or b is None:
        return {} if a is None and b is None else {'pixels.presence': 'one layer wrote no picture'}
    if (a[0], a[1]) != (b[0], b[1]):
        return {'pixels.size': '%dx%d against %dx%d' % (a[0], a[1], b[0], b[1])}
    width, height = a[0], a[1]
    boxes = control_boxes(state)
    inside = [[False] * width for _ in range(height)]
    for left, top, right, bottom in boxes:
        for y in range(max(top, 0), min(bottom, height)):
            row = inside[y]
            for x in range(max(left, 0), min(right, width)):
                row[x] = True
    drawing = faces = face_total = 0
    for y in range(height):
        ra, rb = a[2][y], b[2][y]
        if ra == rb:
            face_total += sum(inside[y])
            continue
        for x in range(width):
            if inside[y][x]:
                face_total += 1
            if ra[3 * x:3 * x + 3] != rb[3 * x:3 * x + 3]:
                if inside[y][x]:
                    faces += 1
                else:
                    drawing += 1
    found = {}
    if drawing:
        found['pixels.drawing'] = '%d pixels outside the controls differ' % drawing
    if face_total and faces / face_total > FACE_TOLERANCE:
        found['pixels.faces'] = '%.1f%% of the control pixels differ' % (100.0 * faces / face_total)
    return found


def compare(h, w):
    """The fields in which two runs of a case differ: {field: what}."""
    found = {}
    if h['stdout'] != w['stdout']:
        found['stdout'] = '%r against %r' % (h['stdout'][:120], w['stdout'][:120])
    if h['status'] != w['status']:
        found['exit'] = '%s against %s' % (h['status'], w['status'])
    if (h['state'] is None) != (w['state'] is None):
        found['state'] = 'one layer wrote no window state'
    elif h['state'] is not None:
        a, b = {}, {}
        flatten(h['state'], '', a)
        flatten(w['state'], '', b)
        for path in sorted(set(a) | set(b)):
            if a.get(path) != b.get(path):
                found.setdefault(field_of(path), '%s: %s against %s' % (path, json.dumps(a.get(path)),
                                                                        json.dumps(b.get(path))))
    found.update(compare_pictures(h['picture'], w['picture'], h['state']))
    return found


def all_fields(h):
    fields = {'stdout', 'exit', 'pixels.drawing', 'pixels.faces'}
    if h['state'] is not None:
        leaves = {}
        flatten(h['state'], '', leaves)
        fields |= {field_of(p) for p in leaves}
    return fields


def read_known(path):
    """Lines of FIELD CASES [~TEXT] WHY: the field, a pattern of case names, a
    text the difference must show (as "#C8C8C8"), and why they differ."""
    known = []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line.strip() or line.startswith('#'):
            continue
        field, cases, why = line.split(None, 2)
        shows = ''
        if why.startswith('~'):
            shows, why = why[1:].split(None, 1)
        known.append({'field': field, 'cases': cases, 'shows': shows, 'why': why, 'used': 0})
    return known


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--tarn', required=True)
    parser.add_argument('--cases', action='append', default=[], help='a directory of NAME.rvo [NAME.events]')
    parser.add_argument('--docs', nargs='*', default=[])
    parser.add_argument('--out', required=True)
    parser.add_argument('--known', required=True)
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 4)
    parser.add_argument('--timeout', type=float, default=60)
    parser.add_argument('--report')
    parser.add_argument('--only', help='a pattern of case names to run')
    args = parser.parse_args()
    args.tarn = os.path.abspath(args.tarn)

    for layer in ('headless', 'win32', 'cases'):
        os.makedirs(os.path.join(args.out, layer), exist_ok=True)
    scripts = doc_examples(args.docs, os.path.join(args.out, 'cases'))
    for d in args.cases:
        scripts += sorted(os.path.join(d, f) for f in os.listdir(d) if f.endswith('.rvo'))
    scripts = [os.path.abspath(s) for s in scripts]
    if args.only:
        scripts = [s for s in scripts if fnmatch.fnmatch(os.path.basename(s)[:-4], args.only)]
    names = [os.path.splitext(os.path.basename(s))[0] for s in scripts]
    if len(set(names)) != len(names):
        sys.exit('compare_layers: two cases have one name')

    results = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(run_case, args.tarn, s, layer, args.out, args.timeout): (n, layer)
                   for s, n in zip(scripts, names) for layer in ('headless', 'win32')}
        for f in concurrent.futures.as_completed(futures):
            results[futures[f]] = f.result()

    known = read_known(args.known)
    agree, compared, unexplained, explained = {}, {}, [], []
    for n in names:
        h, w = results[(n, 'headless')], results[(n, 'win32')]
        found = compare(h, w)
        for field in all_fields(h) | set(found):
            compared[field] = compared.get(field, 0) + 1
            if field not in found:
                agree[field] = agree.get(field, 0) + 1
        for field, what in sorted(found.items()):
            match = next((k for k in known if k['field'] == field and fnmatch.fnmatch(n, k['cases'])
                          and k['shows'] in what), None)
            if match:
                match['used'] += 1
                explained.append((n, field, what, match['why']))
            else:
                unexplained.append((n, field, what))

    print('compare_layers: %d cases on both layers' % len(names))
    print('%-34s %s' % ('field', 'cases that agree'))
    for field in sorted(compared):
        print('%-34s %4d of %4d' % (field, agree.get(field, 0), compared[field]))
    times = {layer: sorted(results[(n, layer)]['time'] for n in names) for layer in ('headless', 'win32')}
    for layer, t in times.items():
        if t:
            print('time %-9s median %.3f s, slowest %.3f s, all %.1f s' % (layer, t[len(t) // 2], t[-1], sum(t)))
    for n, field, what, why in explained:
        print('known: %s %s (%s): %s' % (n, field, why, what))
    for k in known:
        if not k['used']:
            print('compare_layers: no case differs any more in %s for %s; the line can go' % (k['field'], k['cases']))
    for n, field, what in unexplained:
        h, w = results[(n, 'headless')], results[(n, 'win32')]
        print('DIFFERENT: %s %s: %s' % (n, field, what))
        if w['stderr']:
            print('  win32 stderr: %s' % w['stderr'].decode(errors='replace').strip()[:300])
    if args.report:
        with open(args.report, 'w') as f:
            f.write('case\theadless_s\twin32_s\tdiffering_fields\n')
            for n in names:
                fields = ','.join(sorted(compare(results[(n, 'headless')], results[(n, 'win32')])))
                f.write('%s\t%.3f\t%.3f\t%s\n' % (n, results[(n, 'headless')]['time'], results[(n, 'win32')]['time'],
                                                  fields))
    print('%d passed, %d failed' % (len(names) - len({u[0] for u in unexplained}), len({u[0] for u in unexplained})))
    return 1 if unexplained else 0


if __name__ == '__main__':
    sys.exit(main())
