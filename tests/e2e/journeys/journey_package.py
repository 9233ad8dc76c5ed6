"""The installed program: the package is unpacked into a folder of its own, and the
program is started the way its menu entry says (the desktop entry's Exec line, with
--settings pointing at the dev server) from another working directory. It finds its
app library and assets beside itself, reaches Home and signs in."""
import configparser
import glob
import os
import shlex
import subprocess
import tempfile

from quintavel_e2e import BIN_DIR, journey, sign_in

PACKAGES = os.path.join(os.path.dirname(BIN_DIR), "package")


def exec_line(root):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(root, "usr/share/applications/com.quintavel.Quintavel.desktop"), encoding="utf-8")
    return shlex.split(entry["Desktop Entry"]["Exec"])


def body(server, app):
    debs = glob.glob(os.path.join(PACKAGES, "quintavel_*_amd64.deb"))
    assert len(debs) == 1, "expected one quintavel package in %s: %s" % (PACKAGES, debs)
    root = tempfile.mkdtemp(prefix="quintavel-installed-", dir=app.workdir)
    subprocess.run(["dpkg-deb", "-x", debs[0], root], check=True)

    words = exec_line(root)
    assert words[0] == "quintavel", words
    # The launcher finds quintavel on PATH (/usr/bin); here that is the unpacked tree's.
    # A field code with nothing to hand over (%u, no link) is left out, as launchers do.
    command = [os.path.join(root, "usr/bin", words[0])] + [w for w in words[1:] if not w.startswith("%")]
    command += ["--settings", server.settings]
    elsewhere = tempfile.mkdtemp(prefix="cwd-", dir=app.workdir)

    app.start(command=command, cwd=elsewhere)
    app.find("Quintavel โทอิค")
    app.shot("installed-home")
    app.press("Profile")
    sign_in(server, app)
    app.shot("installed-signed-in")
    app.press("Profile")
    app.find(contains="Somchai Learner")
    app.press("Options")
    app.find(contains="เวอร์ชัน 1.")
    app.shot("installed-options")


journey("package", body)
