#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sk::test {

// One end of a connection driven by a test: it writes what it is told and keeps all it reads.
class TRawEnd {
public:
    explicit TRawEnd(QTcpSocket* socket) : socket_(socket) {
        QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] {
            received += socket_->readAll().toStdString();
            if (onReceive) {
                onReceive(*this);
            }
        });
        QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
            closed = true;
            if (onClose) {
                onClose(*this);
            }
        });
        QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
            write(std::exchange(pending_, std::string()));
            if (closeWhenSent_) {
                close();
            }
        });
    }
    ~TRawEnd() { socket_->disconnect(); } // the socket may outlive this end
    TRawEnd(const TRawEnd&) = delete;
    TRawEnd& operator=(const TRawEnd&) = delete;

    // Written at once when connected, else as soon as the connection is made.
    void write(const std::string& bytes) {
        if (socket_->state() != QAbstractSocket::ConnectedState) {
            pending_ += bytes;
            return;
        }
        socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_->flush();
    }
    void close() {
        if (socket_->state() != QAbstractSocket::ConnectedState && !pending_.empty()) {
            closeWhenSent_ = true;
            return;
        }
        socket_->disconnectFromHost();
    }
    QTcpSocket& socket() { return *socket_; }

    std::string received;
    bool closed = false;
    std::function<void(TRawEnd&)> onReceive;
    std::function<void(TRawEnd&)> onClose;

private:
    QTcpSocket* socket_;
    std::string pending_;
    bool closeWhenSent_ = false;
};

// A client that connects to a port on this machine.
class TRawClient {
public:
    explicit TRawClient(std::uint16_t port) : end_(&socket_) {
        QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] { connected = true; });
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }
    TRawEnd& end() { return end_; }
    bool connected = false;

private:
    QTcpSocket socket_;
    TRawEnd end_;
};

// A listening end: each accepted connection is handed to `onAccept`.
class TRawServer {
public:
    // A backlog of 0 keeps at most one connection waiting to be accepted.
    explicit TRawServer(int backlog = -1) {
        if (backlog >= 0) {
            server_.setListenBacklogSize(backlog);
        }
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ends_.push_back(std::make_unique<TRawEnd>(s));
                if (onAccept) {
                    onAccept(*ends_.back());
                }
            }
        });
    }
    std::uint16_t port() const { return server_.serverPort(); }
    QTcpServer& server() { return server_; }
    std::function<void(TRawEnd&)> onAccept;
    std::size_t accepted() const { return ends_.size(); }
    TRawEnd& end(std::size_t i) { return *ends_.at(i); }

private:
    QTcpServer server_;
    std::vector<std::unique_ptr<TRawEnd>> ends_;
};

// Forwards one connection to a port and keeps the bytes that went each way.
class TRecordingRelay {
public:
    explicit TRecordingRelay(std::uint16_t target) : target_(target) {
        server_.onAccept = [this](TRawEnd& joiner) {
            host_ = std::make_unique<TRawClient>(target_);
            TRawEnd& host = host_->end();
            joiner.onReceive = [this, &host](TRawEnd& from) {
                const std::string fresh = from.received.substr(toHost.size());
                toHost = from.received;
                host.write(fresh);
            };
            host.onReceive = [this, &joiner](TRawEnd& from) {
                const std::string fresh = from.received.substr(toJoiner.size());
                toJoiner = from.received;
                joiner.write(fresh);
            };
        };
    }
    std::uint16_t port() const { return server_.port(); }

    std::string toHost;   // what the joining copy wrote
    std::string toJoiner; // what the hosting copy wrote

private:
    std::uint16_t target_;
    TRawServer server_;
    std::unique_ptr<TRawClient> host_;
};

// Forwards every connection to a port while open, as a link would. Shut, it cuts the
// connections it forwards and turns new ones away, as a link that is down.
class TGate {
public:
    explicit TGate(std::uint16_t target) : target_(target) {
        server_.onAccept = [this](TRawEnd& near) {
            if (!open_) {
                near.socket().abort();
                return;
            }
            links_.push_back({&near, std::make_unique<TRawClient>(target_)});
            TRawEnd& far = links_.back().far->end();
            near.onReceive = [&far](TRawEnd& from) { far.write(std::exchange(from.received, {})); };
            far.onReceive = [&near](TRawEnd& from) {
                near.write(std::exchange(from.received, {}));
            };
            near.onClose = [&far](TRawEnd&) { far.close(); };
            far.onClose = [&near](TRawEnd&) { near.close(); };
        };
    }
    std::uint16_t port() const { return server_.port(); }
    void setOpen(bool open) {
        open_ = open;
        for (TLink& link : links_) {
            if (!open) {
                link.near->socket().abort();
                link.far->end().socket().abort();
            }
        }
    }

private:
    struct TLink {
        TRawEnd* near;
        std::unique_ptr<TRawClient> far;
    };
    std::uint16_t target_;
    bool open_ = true;
    TRawServer server_;
    std::vector<TLink> links_; // kept: an end's handlers name the other end
};

} // namespace sk::test
