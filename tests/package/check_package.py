"""Checks the built Debian packages as a distribution would, and the installed program's
command line: the layout, the run paths, no trace of the build folder, lintian with no
error, the desktop entry and AppStream file valid, and --version, --help, an unknown
option and an unusable --settings file answered as documented."""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message)


def run(*command, **kwargs):
    return subprocess.run(list(command), capture_output=True, text=True, **kwargs)


def is_elf(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


def elf_files(root):
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path) and is_elf(path):
                yield path


def unpack(deb, into):
    os.makedirs(into)
    result = run("dpkg-deb", "-x", deb, into)
    check(result.returncode == 0, "dpkg-deb -x %s: %s" % (deb, result.stderr))
    return into


def check_layout(root, devroot):
    for relative in ("usr/bin/quintavel", "usr/lib/quintavel/data/app.so",
                     "usr/lib/quintavel/lib/libquintavel_engine.so",
                     "usr/lib/quintavel/lib/libquintavel_plugins.so",
                     "usr/lib/quintavel/lib/libquintavel_audio_plugin.so",
                     "usr/lib/quintavel/data/assets/fonts/Prompt-Regular.ttf",
                     "usr/lib/quintavel/data/assets/icons/close.svg",
                     "usr/lib/quintavel/data/assets/launch.json",
                     "usr/share/applications/com.quintavel.Quintavel.desktop",
                     "usr/share/metainfo/com.quintavel.Quintavel.metainfo.xml",
                     "usr/share/icons/hicolor/48x48/apps/com.quintavel.Quintavel.png",
                     "usr/share/icons/hicolor/128x128/apps/com.quintavel.Quintavel.png",
                     "usr/share/icons/hicolor/256x256/apps/com.quintavel.Quintavel.png",
                     "usr/share/icons/hicolor/scalable/apps/com.quintavel.Quintavel.svg",
                     "usr/share/man/man1/quintavel.1.gz",
                     "usr/share/doc/quintavel/copyright"):
        check(os.path.exists(os.path.join(root, relative)), "quintavel package lacks " + relative)
    everything = [os.path.relpath(os.path.join(f, n), root) for f, _, ns in os.walk(root) for n in ns]
    for word in ("devserver", "_tests", "bench", "settings.json"):
        strays = [p for p in everything if word in p]
        check(not strays, "quintavel package holds %s: %s" % (word, strays[:3]))
    for relative in ("usr/bin/quintavel-devserver", "usr/share/quintavel-devserver/content",
                     "usr/share/quintavel-devserver/media", "usr/share/doc/quintavel-devserver/copyright"):
        check(os.path.exists(os.path.join(devroot, relative)), "devserver package lacks " + relative)


def check_run_paths_and_strings(root, build_dir, source_dir):
    for path in elf_files(root):
        dynamic = run("readelf", "-d", path).stdout
        for line in dynamic.splitlines():
            if "(RPATH)" in line or "(RUNPATH)" in line:
                value = line.split("[", 1)[1].rstrip("]")
                for entry in value.split(":"):
                    check(entry.startswith("$ORIGIN"), "%s has the run path %s" % (path, entry))
        with open(path, "rb") as f:
            data = f.read()
        for folder in {os.path.realpath(build_dir), os.path.realpath(source_dir), build_dir, source_dir}:
            check(folder.encode() not in data, "%s names the folder %s" % (path, folder))


def check_lintian(debs):
    result = run("lintian", "--no-tag-display-limit", *debs)
    print(result.stdout)
    errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
    check(not errors, "lintian reports errors:\n" + "\n".join(errors))


def check_desktop_files(root):
    desktop = os.path.join(root, "usr/share/applications/com.quintavel.Quintavel.desktop")
    result = run("desktop-file-validate", desktop)
    check(result.returncode == 0 and not result.stdout.strip(), "desktop-file-validate: " + result.stdout + result.stderr)
    metainfo = os.path.join(root, "usr/share/metainfo/com.quintavel.Quintavel.metainfo.xml")
    result = run("appstreamcli", "validate", "--no-net", metainfo)
    check(result.returncode == 0, "appstreamcli validate: " + result.stdout + result.stderr)


def check_command_line(root, deb, version):
    program = os.path.join(root, "usr/bin/quintavel")
    elsewhere = tempfile.mkdtemp(prefix="quintavel-cwd-")
    env = dict(os.environ)
    env.pop("DISPLAY", None)  # --help and --version need no display
    package_version = run("dpkg-deb", "-f", deb, "Version").stdout.strip()
    check(package_version == version, "package version %r, project version %r" % (package_version, version))
    result = run(program, "--version", cwd=elsewhere, env=env)
    check(result.returncode == 0 and result.stdout == "quintavel %s\n" % package_version,
          "--version printed %r (exit %d)" % (result.stdout, result.returncode))
    result = run(program, "--help", cwd=elsewhere, env=env)
    check(result.returncode == 0 and result.stdout.startswith("Usage: quintavel"), "--help: %r" % result.stdout)
    result = run(program, "--fullscreen", cwd=elsewhere, env=env)
    check(result.returncode == 2 and "unknown option --fullscreen" in result.stderr
          and "Usage: quintavel" in result.stderr, "unknown option: exit %d, %r" % (result.returncode, result.stderr))
    missing = os.path.join(elsewhere, "absent.json")
    for path, problem in ((missing, "the file does not exist"), (elsewhere, "it is not a file")):
        result = run(program, "--settings", path, cwd=elsewhere, env=env)
        check(result.returncode == 2 and result.stderr == "quintavel: settings file %s: %s\n" % (path, problem),
              "--settings %s: exit %d, %r" % (path, result.returncode, result.stderr))
    shutil.rmtree(elsewhere, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--packages", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()

    deb = os.path.join(args.packages, "quintavel_%s_amd64.deb" % args.version)
    devdeb = os.path.join(args.packages, "quintavel-devserver_%s_amd64.deb" % args.version)
    for path in (deb, devdeb):
        if not os.path.exists(path):
            print("no package %s (found: %s)" % (path, glob.glob(os.path.join(args.packages, "*"))))
            return 1
    work = tempfile.mkdtemp(prefix="quintavel-package-")
    try:
        root = unpack(deb, os.path.join(work, "quintavel"))
        devroot = unpack(devdeb, os.path.join(work, "devserver"))
        check_layout(root, devroot)
        check_run_paths_and_strings(root, args.build_dir, args.source_dir)
        check_run_paths_and_strings(devroot, args.build_dir, args.source_dir)
        check_desktop_files(root)
        check_command_line(root, deb, args.version)
        check_lintian([deb, devdeb])
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d problem(s)" % len(FAILURES))
    return 1 if FAILURES else 0


sys.exit(main())
