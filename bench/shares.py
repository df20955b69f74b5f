"""Network file systems over loopback for the benches: sshfs served by a
user's own sshd, and NFS where the kernel has a server and a client.

Each mount is a context manager that gives the mount point, serving the
backing folder, and takes everything down on leaving, also on failure.
`cleanup` holds what is still up, last first, so that compare.py can take
it down when it is stopped by a signal. Nothing listens beyond 127.0.0.1,
and no system configuration is read or written but what the NFS server
keeps of its exports (`exportfs -u` takes the bench's export out again).
"""
import contextlib
import getpass
import os
import shutil
import socket
import subprocess
import time

cleanup = []  # callables, each taking down one thing still up


def _undo_last(action):
    try:
        action()
    finally:
        if action in cleanup:
            cleanup.remove(action)


def take_all_down():
    while cleanup:
        action = cleanup.pop()
        try:
            action()
        except Exception as e:  # one failure must not leave the rest up
            print(f"  cleanup: {e}")


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _wait_until(ready, process, seconds=15):
    """True once ready() is; False if the process ended or time ran out."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if ready():
            return True
        if process is not None and process.poll() is not None:
            return False
        time.sleep(0.02)
    return ready()


def _listening(port):
    with socket.socket() as s:
        return s.connect_ex(("127.0.0.1", port)) == 0


def sshfs_missing():
    for program, package in (("/usr/sbin/sshd", "openssh-server"), ("ssh-keygen", "openssh-client"),
                             ("sshfs", "sshfs"), ("fusermount3", "fuse3")):
        if not shutil.which(program):
            return f"{program} is missing (Debian package {package})"
    if not os.path.exists("/dev/fuse"):
        return "/dev/fuse is not available on this machine"
    return None


def _unmount_fuse(mount):
    if os.path.ismount(mount):
        if subprocess.run(["fusermount3", "-u", mount], stderr=subprocess.DEVNULL).returncode != 0:
            subprocess.run(["fusermount3", "-u", "-z", mount], stderr=subprocess.DEVNULL)


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def sshfs_mount(work, backing):
    """Serves `backing` with an sshd of the bench's own on 127.0.0.1 (its own
    host key, its own authorized key, its own configuration, all under
    work/sshfs) and mounts it with sshfs, with sshfs's default caches, at
    work/sshfs/mount. Gives the mount point, or raises RuntimeError with the
    reason it could not be had."""
    where = os.path.join(work, "sshfs")
    mount = os.path.join(where, "mount")
    os.makedirs(mount, exist_ok=True)
    host_key, user_key = os.path.join(where, "host_key"), os.path.join(where, "user_key")
    for key in (host_key, user_key):
        if not os.path.exists(key):
            subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", key], check=True)
    shutil.copy(user_key + ".pub", os.path.join(where, "authorized_keys"))
    port = _free_port()
    config = os.path.join(where, "sshd_config")
    with open(config, "w") as f:
        f.write(f"ListenAddress 127.0.0.1\nPort {port}\nHostKey {host_key}\n"
                f"AuthorizedKeysFile {where}/authorized_keys\nPidFile {where}/sshd.pid\n"
                # The keys live in a temporary folder below /tmp, which is
                # writable by all: sshd's check of the path would refuse them.
                "StrictModes no\nUsePAM no\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                "PermitRootLogin prohibit-password\nSubsystem sftp internal-sftp\n")
    sshd = ["/usr/sbin/sshd", "-D", "-e", "-f", config]
    if os.geteuid() == 0 and not os.path.isdir("/run/sshd"):
        # sshd run by root wants its privilege-separation folder, /run/sshd,
        # which only the system's sshd makes: here it gets one of its own on
        # a tmpfs over /run in a mount namespace of its own.
        sshd = ["unshare", "-m", "sh", "-c",
                'mount -t tmpfs -o size=1m,mode=0755 tmpfs /run && mkdir -m 0755 /run/sshd && exec "$@"',
                "sh"] + sshd
    log = open(os.path.join(where, "sshd.log"), "w")
    server = subprocess.Popen(sshd, stdout=log, stderr=log)
    stop_server = lambda: _stop(server)
    cleanup.append(stop_server)
    try:
        if not _wait_until(lambda: _listening(port), server):
            raise RuntimeError(f"the bench's sshd did not start (see {where}/sshd.log)")
        user = getpass.getuser()
        client = subprocess.run(
            ["sshfs", "-F", "/dev/null", "-o",
             f"port={port},IdentityFile={user_key},IdentitiesOnly=yes,StrictHostKeyChecking=no,"
             "UserKnownHostsFile=/dev/null,BatchMode=yes,LogLevel=ERROR",
             f"{user}@127.0.0.1:{backing}", mount], capture_output=True, text=True, timeout=60)
        if client.returncode != 0 or not os.path.ismount(mount):
            raise RuntimeError("sshfs could not mount: " + client.stderr.strip())
        unmount = lambda: _unmount_fuse(mount)
        cleanup.append(unmount)
        try:
            yield mount
        finally:
            _undo_last(unmount)
    finally:
        _undo_last(stop_server)
        log.close()


def _filesystems():
    with open("/proc/filesystems") as f:
        return {line.split()[-1] for line in f if line.strip()}


def nfs_missing():
    """Why a loopback NFS mount cannot be had here, or None."""
    if os.geteuid() != 0:
        return "an NFS server and an NFS mount need root"
    have = _filesystems()
    if not {"nfsd"} <= have or not have & {"nfs", "nfs4"}:
        if shutil.which("modprobe"):
            for module in ("nfsd", "nfs", "nfsv4"):
                subprocess.run(["modprobe", module], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            have = _filesystems()
    lacking = [what for what, ok in (("NFS server (nfsd)", "nfsd" in have),
                                     ("NFS client (nfs, nfs4)", bool(have & {"nfs", "nfs4"}))) if not ok]
    if lacking:
        return ("this kernel lists no " + " and no ".join(lacking) + " in /proc/filesystems, and no module "
                "for it could be loaded (as in most containers and small virtual machines)")
    for program, package in (("rpc.nfsd", "nfs-kernel-server"), ("rpc.mountd", "nfs-kernel-server"),
                             ("exportfs", "nfs-kernel-server"), ("mount.nfs4", "nfs-common")):
        if not shutil.which(program):
            return f"{program} is missing (Debian package {package})"
    return None


@contextlib.contextmanager
def nfs_mount(work, backing):
    """Exports `backing` to 127.0.0.1 alone over NFS version 4 (the kernel's
    server bound to 127.0.0.1, mountd without version 2 or 3, so no rpcbind)
    and mounts it at work/nfs/mount with the default options. A server that
    was already running is left running and only the bench's export is taken
    out. Gives the mount point, or raises RuntimeError with the reason."""
    mount = os.path.join(work, "nfs", "mount")
    os.makedirs(mount, exist_ok=True)
    run = lambda *cmd: subprocess.run(list(cmd), capture_output=True, text=True)
    own = []

    def up(action):
        cleanup.append(action)
        own.append(action)
    try:
        if not os.path.ismount("/proc/fs/nfsd"):
            if run("mount", "-t", "nfsd", "nfsd", "/proc/fs/nfsd").returncode != 0:
                raise RuntimeError("the nfsd control file system could not be mounted on /proc/fs/nfsd")
            up(lambda: run("umount", "/proc/fs/nfsd"))
        with open("/proc/fs/nfsd/threads") as f:
            server_was_up = int(f.read().strip() or 0) > 0
        export = f"127.0.0.1:{backing}"
        # fsid: the backing folder may be on a file system with no UUID (an overlay).
        made = run("exportfs", "-i", "-o", "rw,sync,no_subtree_check,no_root_squash,insecure,fsid=7717", export)
        if made.returncode != 0:
            raise RuntimeError("exportfs refused the export: " + made.stderr.strip())
        up(lambda: run("exportfs", "-u", export))
        if not server_was_up:
            mountd = subprocess.Popen(["rpc.mountd", "-F", "-N", "2", "-N", "3"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            up(lambda: _stop(mountd))
            started = run("rpc.nfsd", "-H", "127.0.0.1", "-N", "2", "-N", "3", "8")
            up(lambda: run("rpc.nfsd", "0"))
            if started.returncode != 0:
                raise RuntimeError("rpc.nfsd did not start: " + started.stderr.strip())
        mounted = run("mount", "-t", "nfs4", f"127.0.0.1:{backing}", mount)
        if mounted.returncode != 0:
            raise RuntimeError("the loopback NFS mount failed: " + mounted.stderr.strip())
        up(lambda: run("umount", "-f", mount))
        yield mount
    finally:
        for action in reversed(own):
            _undo_last(action)
